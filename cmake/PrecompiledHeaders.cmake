# Precompiled headers: the standard, forms-kit, Qt and GoogleTest headers that most files of a target
# include are parsed once per target (or once for all the tests) instead of once per file. They pay where
# the files are large or include Qt (the program's areas, the Qt backend, the tests); the forms kit's own
# small files compile no faster with them, so it has none.
#
# ccache only hits on files compiled with a precompiled header when it is set up for them (sloppiness
# pch_defines,time_macros,include_file_mtime,include_file_ctime), and the header's build differs between
# build folders, so compilations could no longer be shared between work trees. Where ccache is the
# compiler launcher the precompiled headers are therefore off by default: a developer's rebuilds come from
# the cache, and the clean builds without one (CI) precompile.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(sortiva_pch_default OFF)
else()
    set(sortiva_pch_default ON)
endif()
option(SORTIVA_PRECOMPILED_HEADERS "Precompile the headers most files include" ${sortiva_pch_default})

# The standard headers that most of the sources include, directly or through the forms kit.
set(SORTIVA_STANDARD_HEADERS
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <utility> <vector>)

# The Qt headers that most files of the backend and its tests include, directly or through its headers.
set(SORTIVA_QT_HEADERS
    <QApplication> <QComboBox> <QImage> <QLineEdit> <QListWidget> <QMenu> <QMenuBar> <QMouseEvent>
    <QPainter> <QString> <QStringList> <QWidget>)

# sortiva_precompile_headers(<target> <header>...): the target's files are compiled with these headers
# precompiled (and included first).
function(sortiva_precompile_headers target)
    if(SORTIVA_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# sortiva_reuse_precompiled_headers(<target> <donor>): the target's files use the donor's precompiled
# headers; both must be compiled with the same options.
function(sortiva_reuse_precompiled_headers target donor)
    if(SORTIVA_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    endif()
endfunction()
