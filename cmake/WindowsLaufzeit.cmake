# What a Windows build of Kardolin needs at run time besides its own program: the MinGW runtime
# DLLs and Qt's DLLs and plugins. Used to run the cross-built tests under Wine and to make the
# installed folder runnable on its own.

# kardolin_mingw_dlls(<out-var>): full paths of the MinGW runtime DLLs, as the compiler finds them.
function(kardolin_mingw_dlls out)
  set(dlls)
  foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE pfad OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${pfad}" OR NOT EXISTS "${pfad}")
      message(FATAL_ERROR "The MinGW runtime ${dll} was not found by ${CMAKE_CXX_COMPILER}")
    endif()
    list(APPEND dlls "${pfad}")
  endforeach()
  set(${out} "${dlls}" PARENT_SCOPE)
endfunction()

# kardolin_wine_emulator(<wine-lauf.sh.in> <wine-umgebung.sh>): runs the tests of a cross build
# under Wine, through the runner made from the template, which sources the Wine environment.
function(kardolin_wine_emulator vorlage umgebung)
  kardolin_mingw_dlls(dlls)
  set(ordner "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
  foreach(dll IN LISTS dlls)
    get_filename_component(dll_ordner "${dll}" DIRECTORY)
    list(APPEND ordner "${dll_ordner}")
  endforeach()
  list(REMOVE_DUPLICATES ordner)
  set(WINE_DLL_PATH)
  foreach(pfad IN LISTS ordner)
    string(REPLACE "/" "\\\\" pfad "Z:${pfad}")
    list(APPEND WINE_DLL_PATH "${pfad}")
  endforeach()
  set(WINE_PREFIX "${PROJECT_BINARY_DIR}/wine")
  set(WINE_FONT_DIR "Z:\\\\usr\\\\share\\\\fonts\\\\truetype\\\\dejavu")
  set(WINE_UMGEBUNG "${umgebung}")
  configure_file("${vorlage}"
      "${PROJECT_BINARY_DIR}/wine-lauf.sh" @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE
      OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_BINARY_DIR}/wine-lauf.sh" PARENT_SCOPE)
endfunction()

# kardolin_qt_katalog(<out-var>): Qt's German catalogue (qtbase_de.qm) for the Qt the program is
# built with: from that Qt's own translations folder, or else from the host's Qt of the same
# version (Debian's qt6-translations-l10n), since a Qt built from qtbase alone has none. Empty when
# neither has it: the program then shows Qt's English words.
function(kardolin_qt_katalog out)
  find_file(KARDOLIN_QTBASE_DE qtbase_de.qm
      PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" "${QT_HOST_PATH}/share/qt6/translations"
      NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(KARDOLIN_QTBASE_DE)
    set(${out} "${KARDOLIN_QTBASE_DE}" PARENT_SCOPE)
  else()
    message(WARNING "Qt's German catalogue qtbase_de.qm was not found; Kardolin for Windows will "
        "show Qt's own words in English (on Debian: qt6-translations-l10n)")
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# kardolin_install_runtime(): installs beside Kardolin.exe the DLLs and plugins it loads, stripped,
# and Qt's German catalogue in translations/.
function(kardolin_install_runtime)
  kardolin_qt_katalog(katalog)
  if(katalog)
    install(FILES "${katalog}" DESTINATION translations)
  endif()
  kardolin_mingw_dlls(dlls)
  foreach(modul Core Gui Widgets)
    list(APPEND dlls "$<TARGET_FILE:Qt6::${modul}>")
  endforeach()
  install(FILES ${dlls} DESTINATION .)
  install(FILES "$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>" DESTINATION platforms)
  install(FILES "$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>" DESTINATION styles)
  # Qt's release DLLs still carry their symbol tables; a user needs none of them.
  if(CMAKE_STRIP)
    install(CODE "
      file(GLOB_RECURSE dlls \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
      foreach(dll IN LISTS dlls)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\")
      endforeach()")
  endif()
endfunction()
