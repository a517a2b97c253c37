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

# kardolin_wine_emulator(): runs the tests of a cross build under Wine (tests/windows/wine-lauf.sh).
function(kardolin_wine_emulator)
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
  configure_file("${PROJECT_SOURCE_DIR}/tests/windows/wine-lauf.sh.in"
      "${PROJECT_BINARY_DIR}/wine-lauf.sh" @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE
      OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_BINARY_DIR}/wine-lauf.sh" PARENT_SCOPE)
endfunction()

# kardolin_install_runtime(): installs beside Kardolin.exe the DLLs and plugins it loads, stripped.
function(kardolin_install_runtime)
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
