# orb_library(NAME FOLDER [EXCLUDE SUBFOLDERS] DEPS...): a static library of every source below FOLDER but
# the subfolders named (one name or a regular-expression group such as "(startup|gameflow)").
# Files are globbed so that adding a class is adding its two files; CONFIGURE_DEPENDS re-globs on build.
function(orb_library name folder)
  set(deps ${ARGN})
  set(exclude "")
  if(ARGC GREATER 3 AND "${ARGV2}" STREQUAL "EXCLUDE")
    set(exclude "${ARGV3}")
    list(REMOVE_AT deps 0 1)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/${folder}/*.cpp"
    "${CMAKE_SOURCE_DIR}/${folder}/*.h")
  if(exclude)
    list(FILTER sources EXCLUDE REGEX "/${exclude}/")
  endif()
  add_library(${name} STATIC ${sources})
  # A folder without sources yet still needs a translation unit to be a valid archive.
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    target_sources(${name} PRIVATE "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  # Includes are written from the repository root: "platform/core/SceneObject.h", "src/core/...".
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${deps})
endfunction()

# orb_test(NAME FOLDER DEPS...): one GoogleTest binary for the tests below FOLDER.
function(orb_test name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE orb_test_support ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ORBBURST_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()
