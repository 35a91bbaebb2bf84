# Every folder with a CMakeLists.txt is a target of its own, made of the sources below it.

# Adds each folder directly below the current one that has a CMakeLists.txt.
function(qh_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The sources below the current folder, less those of folders that are targets themselves.
function(qh_collect_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB nested CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        file(GLOB_RECURSE theirs ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${theirs} "")
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# qh_library(name [PUBLIC libraries...] [PRIVATE libraries...])
function(qh_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    qh_collect_sources(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# qh_program(name libraries...): the current folder's main.cpp as build/bin/<name>.
function(qh_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# qh_tests(name libraries...): the current folder as the GoogleTest program build/bin/<name>.
function(qh_tests name)
    qh_collect_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
