# The system libraries we stand on. scripts/packages.txt names their Debian packages.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# Takes the include folders and libraries of a package without its compiler flags, which would set a target apart
# from the precompiled header.
function(kelvane_import name package)
  pkg_check_modules(${name}Package REQUIRED QUIET ${package})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${name}Package_INCLUDE_DIRS})
  target_link_libraries(${name} INTERFACE ${${name}Package_LINK_LIBRARIES})
endfunction()

kelvane_import(bullet bullet)
kelvane_import(freetype2 freetype2)
kelvane_import(soundfile sndfile)
kelvane_import(sdl SDL2_image)
kelvane_import(gles glesv2)
kelvane_import(soundout openal)

# Recast ships neither a CMake nor a pkg-config description.
add_library(recast INTERFACE)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE})
foreach(library DetourCrowd Detour Recast)
  find_library(${library}_LIBRARY ${library} REQUIRED)
  target_link_libraries(recast INTERFACE ${${library}_LIBRARY})
endforeach()

set(ENGINE_LIBRARIES yaml-cpp bullet recast freetype2 soundfile)
set(PLATFORM_LIBRARIES sdl gles soundout)
