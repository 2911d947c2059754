# What every target shares: the include root and one precompiled header.
add_library(corvel_common OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_include_directories(corvel_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(corvel_common PUBLIC fmt::fmt Threads::Threads)
target_precompile_headers(corvel_common PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)

set(CORVEL_FLOORS "")
set(CORVEL_TOP_FLOOR corvel_common)

# Makes the library corvel_<name> from src/<name>/, on top of the floor declared before it.
function(corvel_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(corvel_${name} STATIC ${sources})
    target_link_libraries(corvel_${name} PUBLIC ${CORVEL_TOP_FLOOR} PRIVATE ${floor_USES})
    target_precompile_headers(corvel_${name} REUSE_FROM corvel_common)
    set(CORVEL_FLOORS ${CORVEL_FLOORS} ${name} PARENT_SCOPE)
    set(CORVEL_TOP_FLOOR corvel_${name} PARENT_SCOPE)
endfunction()
