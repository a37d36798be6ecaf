# The web build (emscripten): the libraries tools/web/deps.sh built from Debian's sources, the content
# folder tools/web/build.sh staged (sounds as Ogg Vorbis), and link settings for a WebGL2 page.
set(SNOWSWEEP_WEB_DEPS "" CACHE PATH "The folder tools/web/deps.sh printed (include/ and lib/)")
set(SNOWSWEEP_WEB_CONTENT "" CACHE PATH "The content folder the page preloads")
if(NOT IS_DIRECTORY "${SNOWSWEEP_WEB_DEPS}/lib" OR NOT IS_DIRECTORY "${SNOWSWEEP_WEB_CONTENT}")
  message(FATAL_ERROR "the web build needs SNOWSWEEP_WEB_DEPS and SNOWSWEEP_WEB_CONTENT: build it with tools/web/build.sh")
endif()
set(SNOWSWEEP_TESTS OFF)
set(SNOWSWEEP_BENCH OFF)
set(SNOWSWEEP_CONTENT_DIR "/content")

# JavaScript exceptions: the game catches its own, and wasm exceptions stop this emscripten's page early.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0 -Wno-unknown-warning-option)
add_link_options(-sDISABLE_EXCEPTION_CATCHING=0)

# The stb decoders the desktop takes from Debian's libstb, compiled here from the same headers.
add_library(snowsweep_web_stb STATIC ${CMAKE_SOURCE_DIR}/tools/web/stb.c)
target_include_directories(snowsweep_web_stb SYSTEM PRIVATE "${SNOWSWEEP_WEB_DEPS}/include")

add_library(snowsweep_web_deps INTERFACE)
target_include_directories(snowsweep_web_deps SYSTEM INTERFACE "${SNOWSWEEP_WEB_DEPS}/include"
  "${SNOWSWEEP_WEB_DEPS}/include/SDL2" "${SNOWSWEEP_WEB_DEPS}/include/bullet" "${SNOWSWEEP_WEB_DEPS}/include/freetype2"
  "${SNOWSWEEP_WEB_DEPS}/include/stb")
target_link_libraries(snowsweep_web_deps INTERFACE snowsweep_web_stb
  "${SNOWSWEEP_WEB_DEPS}/lib/libSDL2.a" "${SNOWSWEEP_WEB_DEPS}/lib/libBulletDynamics.a"
  "${SNOWSWEEP_WEB_DEPS}/lib/libBulletCollision.a" "${SNOWSWEEP_WEB_DEPS}/lib/libLinearMath.a"
  "${SNOWSWEEP_WEB_DEPS}/lib/libfreetype.a" "${SNOWSWEEP_WEB_DEPS}/lib/libsqlite3.a" openal idbfs.js)
set(SNOWSWEEP_PLATFORM_LIBS snowsweep_web_deps)

# The page's script (web/snowsweep-page.js) loads snowsweep.js, which fetches snowsweep.wasm and the
# preloaded content (snowsweep.data).
function(snowsweep_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
    -sFORCE_FILESYSTEM=1 -sEXPORTED_FUNCTIONS=_main,_snowsweep_command
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/tools/web/PixelRatio.js"
    "SHELL:--preload-file ${SNOWSWEEP_WEB_CONTENT}@/content")
  # The fonts the game looks for, at the paths it looks for them (Debian's fonts-dejavu-core and
  # fonts-droid-fallback).
  foreach(font dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf droid/DroidSansFallbackFull.ttf)
    target_link_options(${target} PRIVATE "SHELL:--preload-file /usr/share/fonts/truetype/${font}@/usr/share/fonts/truetype/${font}")
  endforeach()
  # tools/web/build.sh rewrites the stamp whenever the staged content changed, so the content is packed again.
  set_target_properties(${target} PROPERTIES LINK_DEPENDS "${SNOWSWEEP_WEB_CONTENT}.stamp")
endfunction()
