# Shared build helpers.

# vexo_precompile(target): Qt headers every library pulls in, compiled once
# (VEXO_PCH=OFF compiles without, to compare).
option(VEXO_PCH "Precompile the headers every library pulls in" ON)
function(vexo_precompile target)
  if(NOT VEXO_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE <QString> <QDateTime> <QVector> <QHash> <vector> <memory> <functional>)
endfunction()

# What a test that starts the built programs asks of ctest: the program
# tests' timeout and a slot of the "memoria" resource, whose bounds the
# build folder knows (vexo_recursos_de_teste), so any ctest line keeps them.
set(VEXO_PROPRIEDADES_DE_PROGRAMAS TIMEOUT 1800 RESOURCE_GROUPS memoria:1)

# vexo_recursos_de_teste(): the build folder's resources file, sized to this
# machine's memory by scripts/recursos.sh, named in the folder's test file.
function(vexo_recursos_de_teste)
  set(recursos ${CMAKE_BINARY_DIR}/recursos.json)
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/recursos.sh ${recursos} OUTPUT_QUIET
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scripts/recursos.sh failed: ${rc}")
  endif()
  # VEXO_RECURSOS names another file, for a run that shares the machine.
  file(WRITE ${CMAKE_BINARY_DIR}/recursos.cmake
       "if(DEFINED ENV{VEXO_RECURSOS})\n  set(CTEST_RESOURCE_SPEC_FILE \"\$ENV{VEXO_RECURSOS}\")\n"
       "else()\n  set(CTEST_RESOURCE_SPEC_FILE \"${recursos}\")\nendif()\n")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/recursos.cmake)
endfunction()

# vexo_tests(NAME name SOURCES ... LIBS ... [DATABASE] [PROGRAMAS] [TEXTOS])
# A DATABASE test binary runs twice: on SQLite, and on PostgreSQL when
# VEXO_PG_PORT is set in the environment of ctest. With TEXTOS its run on
# PostgreSQL refuses every text holding a backslash in a plain quoted value,
# as a session reading such a backslash as an escape does: the programs'
# texts it sends are so checked to hold none. PROGRAMAS tests drive the
# built programs as processes, each on its own folders, database and
# terminal, beside every other test, and may take 30 minutes on a loaded
# machine. Their instrumented processes need more memory than a test of one
# process: each takes a slot of the "memoria" resource.
function(vexo_tests)
  if(NOT VEXO_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "DATABASE;PROGRAMAS;TEXTOS" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vexo_testsupport GTest::gtest GTest::gmock)
  # What its registration on each server version (vexo_em_cada_versao) takes.
  set_target_properties(${T_NAME} PROPERTIES VEXO_TEXTOS "${T_TEXTOS}" VEXO_PROGRAMAS "${T_PROGRAMAS}")
  # The discovered tests get each property's first value only (the module
  # flattens lists), so every property here is a single value: the label
  # names the engine and "programas", which ctest -L matches as a pattern.
  # A value-parameterised test is named by its index or its generator's
  # name, never by its printed value (a pointer's bytes change at every
  # link), and a typed test by its index, never by its type's printed name
  # (spaces, which no ctest line can name), so the names, and the costs
  # kept under them, are every build's.
  set(programas "")
  set(rotulo "")
  if(T_PROGRAMAS)
    set(programas ${VEXO_PROPRIEDADES_DE_PROGRAMAS})
    set(rotulo programas)
  endif()
  if(T_DATABASE)
    foreach(motor sqlite postgresql)
      string(JOIN - rotulo_do_motor ${rotulo} ${motor})
      set(textos "")
      if(T_TEXTOS AND motor STREQUAL "postgresql")
        set(textos ENVIRONMENT_MODIFICATION VEXO_RECUSAR_BARRA_EM_TEXTO_SIMPLES=set:1)
      endif()
      gtest_discover_tests(${T_NAME} TEST_PREFIX "${motor}." DISCOVERY_TIMEOUT 60 NO_PRETTY_TYPES NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "VEXO_TEST_BD=${motor}" LABELS ${rotulo_do_motor} ${programas} ${textos})
    endforeach()
  elseif(T_PROGRAMAS)
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_TYPES NO_PRETTY_VALUES PROPERTIES LABELS ${rotulo} ${programas})
  else()
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_TYPES NO_PRETTY_VALUES)
  endif()
endfunction()

# vexo_em_cada_versao(binary [FILTRO gtest filter]): the binary's tests (those
# the filter names), registered once more as "versoes.<test>" with the label
# "versoes", run on PostgreSQL: the test command runs them on each server
# version a station supports besides the whole run's, whose run leaves them
# out. A binary's TEXTOS and PROGRAMAS hold there too.
function(vexo_em_cada_versao alvo)
  if(NOT VEXO_TESTS)
    return()
  endif()
  cmake_parse_arguments(V "" "FILTRO" "" ${ARGN})
  set(filtro "")
  if(V_FILTRO)
    set(filtro TEST_FILTER ${V_FILTRO})
  endif()
  get_target_property(textos ${alvo} VEXO_TEXTOS)
  get_target_property(programas ${alvo} VEXO_PROGRAMAS)
  set(propriedades ENVIRONMENT VEXO_TEST_BD=postgresql LABELS versoes)
  if(textos)
    list(APPEND propriedades ENVIRONMENT_MODIFICATION VEXO_RECUSAR_BARRA_EM_TEXTO_SIMPLES=set:1)
  endif()
  if(programas)
    list(APPEND propriedades ${VEXO_PROPRIEDADES_DE_PROGRAMAS})
  endif()
  gtest_discover_tests(${alvo} TEST_PREFIX "versoes." ${filtro} TEST_LIST ${alvo}_VERSOES DISCOVERY_TIMEOUT 60
    NO_PRETTY_TYPES NO_PRETTY_VALUES PROPERTIES ${propriedades})
endfunction()

# vexo_library_tests(name libs... [TEXTOS]): tests/*.cpp of the current
# folder become <name>_tests; tests/db/*.cpp become <name>_db_tests, run on
# both engines (TEXTOS as vexo_tests takes it).
function(vexo_library_tests nome)
  cmake_parse_arguments(L "TEXTOS" "" "" ${ARGN})
  set(textos "")
  if(L_TEXTOS)
    set(textos TEXTOS)
  endif()
  file(GLOB unit CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  file(GLOB banco CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/db/*.cpp)
  if(unit)
    vexo_tests(NAME ${nome}_tests SOURCES ${unit} LIBS ${L_UNPARSED_ARGUMENTS})
  endif()
  if(banco)
    vexo_tests(NAME ${nome}_db_tests SOURCES ${banco} LIBS ${L_UNPARSED_ARGUMENTS} DATABASE ${textos})
  endif()
endfunction()

# vexo_sources(var): the .cpp files of the current folder.
macro(vexo_sources var)
  file(GLOB ${var} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
endmacro()

# vexo_programa(core [PASTAS folder...]): everything of a program but its
# entry point (main.cpp), so its tests and benches link the same code the
# program runs: the .cpp files of the current folder and of each folder
# named, every one of those folders on the include path, on the desktop and
# the five libraries, with the project's version.
function(vexo_programa nucleo)
  cmake_parse_arguments(P "" "" "PASTAS" ${ARGN})
  vexo_sources(fontes)
  list(REMOVE_ITEM fontes ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  set(inclusoes ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(pasta IN LISTS P_PASTAS)
    file(GLOB daPasta CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pasta}/*.cpp)
    list(APPEND fontes ${daPasta})
    list(APPEND inclusoes ${CMAKE_CURRENT_SOURCE_DIR}/${pasta})
  endforeach()
  add_library(${nucleo} STATIC ${fontes})
  target_include_directories(${nucleo} PUBLIC ${inclusoes})
  target_link_libraries(${nucleo} PUBLIC desktop Cambrel Quintor Melvane Olvesk Tessaro)
  target_compile_definitions(${nucleo} PUBLIC VEXO_VERSAO_MAIOR=${PROJECT_VERSION_MAJOR}
    VEXO_VERSAO_MENOR=${PROJECT_VERSION_MINOR} VEXO_VERSAO_REVISAO=${PROJECT_VERSION_PATCH})
endfunction()

# vexo_program_smoke(target [FIRST] [PREPARAR tool] [SAIDA regex] [TESTE binary [FILTRO gtest filter]]):
# starts the built program offscreen on the demo program folder of the build,
# or runs the TESTE binary there (its FILTRO's tests only, where the others
# are tests of their own), which starts and judges the program itself;
# the FIRST one starts on a new folder (prepared by the tool when given) and
# must print SAIDA when given, the others run after it.
function(vexo_program_smoke alvo)
  if(NOT VEXO_TESTS)
    return()
  endif()
  cmake_parse_arguments(P "FIRST" "PREPARAR;SAIDA;TESTE;FILTRO" "" ${ARGN})
  set(pasta ${CMAKE_BINARY_DIR}/programa-demo)
  if(P_FIRST)
    set(preparo "")
    if(P_PREPARAR)
      set(preparo " && '$<TARGET_FILE:${P_PREPARAR}>' '${pasta}'")
    endif()
    add_test(NAME programa.pasta-nova COMMAND sh -c "rm -rf '${pasta}' && mkdir -p '${pasta}'${preparo}")
    set_tests_properties(programa.pasta-nova PROPERTIES FIXTURES_SETUP pasta-nova)
  endif()
  set(comando ${alvo})
  if(P_TESTE)
    set(comando ${P_TESTE})
  endif()
  if(P_FILTRO)
    list(APPEND comando --gtest_filter=${P_FILTRO})
  endif()
  add_test(NAME programa.${alvo} COMMAND ${comando})
  set_tests_properties(programa.${alvo} PROPERTIES ${VEXO_PROPRIEDADES_DE_PROGRAMAS} LABELS programa
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VEXO_HOME=${pasta}")
  if(P_FIRST)
    set_tests_properties(programa.${alvo} PROPERTIES FIXTURES_REQUIRED pasta-nova FIXTURES_SETUP programa-demo)
    if(P_SAIDA)
      set_tests_properties(programa.${alvo} PROPERTIES PASS_REGULAR_EXPRESSION "${P_SAIDA}")
    endif()
  else()
    set_tests_properties(programa.${alvo} PROPERTIES FIXTURES_REQUIRED programa-demo)
  endif()
endfunction()

# vexo_window_tests(name folder libs...): the folder's *.cpp become a test
# binary of windows (offscreen, with the desktop test main) whose database
# tests run on both engines, the texts the screens send checked (TEXTOS).
function(vexo_window_tests nome pasta)
  if(NOT VEXO_TESTS)
    return()
  endif()
  file(GLOB testes CONFIGURE_DEPENDS ${pasta}/*.cpp)
  if(NOT testes)
    return()
  endif()
  vexo_tests(NAME ${nome} SOURCES ${PROJECT_SOURCE_DIR}/desktop/tests/main.cpp ${testes}
             LIBS ${ARGN} vexo_testsupport_janelas vexo_qt_test DATABASE TEXTOS)
  target_include_directories(${nome} PRIVATE ${PROJECT_SOURCE_DIR}/dataaccess/tests/db)
endfunction()
