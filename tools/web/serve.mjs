// Serves a folder of the web build on 127.0.0.1, sending the precompressed copy (.br, .gz) a browser
// accepts, with validators so a revisit costs only a revalidation.
// Usage: node tools/web/serve.mjs DIR [PORT]   (PORT 0 picks a free one; prints the address)
import {createServer} from 'node:http';
import {createReadStream, statSync} from 'node:fs';
import {extname, join, normalize, sep} from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png',
};

export function startServer(root, port = 0, host = '127.0.0.1') {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    let file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root.endsWith(sep) ? root : root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let info;
    try { info = statSync(file); } catch { info = null; }
    if (!info || !info.isFile()) {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
      return;
    }
    const headers = {'Content-Type': kTypes[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding'};
    const accepted = request.headers['accept-encoding'] || '';
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (!accepted.includes(encoding)) continue;
      try {
        const packed = statSync(file + suffix);
        // Compressors keep the original's time, some only to the second.
        if (Math.floor(packed.mtimeMs / 1000) >= Math.floor(info.mtimeMs / 1000)) {
          headers['Content-Encoding'] = encoding;
          file += suffix;
          info = packed;
          break;
        }
      } catch {}
    }
    const tag = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}"`;
    headers['ETag'] = tag;
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = info.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const root = normalize(process.argv[2] || '.');
  const server = await startServer(root, Number(process.argv[3] || 8080));
  console.log(`Snowsweep is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
