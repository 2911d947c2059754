add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wheader-hygiene
    -Wno-missing-field-initializers
    # The same seed gives the same run on every machine only if no multiply and add are fused.
    -ffp-contract=off
    # Without a time stamp in it, the precompiled header can come from ccache.
    "SHELL:-Xclang -fno-pch-timestamp"
    # Line tables alone name an inlined function by its bare name; its linkage name lets a stack trace name it in full.
    # It also marks the line tables for profiling, which moves the optimiser a little: the release code is 0.2% smaller.
    -fdebug-info-for-profiling)
add_link_options(-fuse-ld=mold)

if(CORVEL_SANITIZERS)
    add_compile_options(-fsanitize=${CORVEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CORVEL_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
