# Pictures of every stage of levels 1 to 10 as a player sees it when it starts, taken from the window:
#   xvfb-run -a -s "-screen 0 1280x1024x24" python3 tools/levelpictures.py build/test/snowsweep docs/levels
# Each level starts from a fresh save at that level; the debug key D skips on to the next stage.
import json, os, shutil, sqlite3, subprocess, sys, tempfile
binary, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
for level in range(10):
    data = tempfile.mkdtemp()
    db = sqlite3.connect(os.path.join(data, 'prefs.sqlite3'))
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID")
    db.execute("INSERT INTO prefs VALUES ('LEVEL_NUMBER', ?)", (level,))
    db.commit(); db.close()
    game = subprocess.Popen([binary, '--data-dir', data, '--drive'], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    def send(cmd):
        game.stdin.write(json.dumps(cmd) + '\n'); game.stdin.flush()
        return json.loads(game.stdout.readline())
    send({'cmd': 'seconds', 's': 2})
    for _ in range(20):  # the daily reward comes up on the first start of a day
        if send({'cmd': 'click', 'path': 'ButtonClaim'})['ok']:
            send({'cmd': 'seconds', 's': 2})
            break
        send({'cmd': 'seconds', 's': 0.5})
    send({'cmd': 'click', 'path': 'MainMenu/PlayArea'})  # the level starts: the menu gives way to the field
    send({'cmd': 'seconds', 's': 0.4})
    count = send({'cmd': 'state'})['level']['stageCount']
    names = send({'cmd': 'state'})['level']['stageNames']
    for stage in range(count):
        if stage > 0:
            send({'cmd': 'key', 'key': 'D', 'state': 'down'}); send({'cmd': 'frames', 'n': 1})
            send({'cmd': 'key', 'key': 'D', 'state': 'up'}); send({'cmd': 'seconds', 's': 4.5})
        path = os.path.join(out, 'level-%02d-stage-%d.png' % (level + 1, stage + 1))
        send({'cmd': 'screenshot', 'path': os.path.abspath(path)})
        print(path, names[stage] if stage < len(names) else '')
    send({'cmd': 'quit'})
    game.wait()
    shutil.rmtree(data)
