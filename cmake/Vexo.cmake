# Shared build helpers.

# vexo_precompile(target): Qt headers every library pulls in, compiled once.
function(vexo_precompile target)
  target_precompile_headers(${target} PRIVATE <QString> <QDateTime> <QVector> <QHash> <vector> <memory> <functional>)
endfunction()

# vexo_tests(NAME name SOURCES ... LIBS ... [DATABASE])
# A DATABASE test binary runs twice: on SQLite, and on PostgreSQL when
# VEXO_PG_PORT is set in the environment of ctest.
function(vexo_tests)
  if(NOT VEXO_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "DATABASE" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vexo_testsupport GTest::gtest GTest::gmock)
  if(T_DATABASE)
    gtest_discover_tests(${T_NAME} TEST_PREFIX "sqlite." DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "VEXO_TEST_BD=sqlite;QT_QPA_PLATFORM=offscreen" LABELS "db;sqlite")
    gtest_discover_tests(${T_NAME} TEST_PREFIX "postgresql." DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "VEXO_TEST_BD=postgresql;QT_QPA_PLATFORM=offscreen" LABELS "db;postgresql")
  else()
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
