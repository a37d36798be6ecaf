// The pixel ratio SDL sizes the canvas by: the device's, capped by the page (Module.renderPixelRatio) so a
// phone with a dense screen draws fewer pixels and keeps its frame rate.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function() {
    var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    return Module.renderPixelRatio ? Module.renderPixelRatio(device) : device;
  },
});
