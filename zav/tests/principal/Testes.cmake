if(NOT VEXO_TESTS)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Test)
file(GLOB testesDaPrincipal CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
vexo_tests(NAME zav_principal_tests SOURCES ${PROJECT_SOURCE_DIR}/desktop/tests/main.cpp ${testesDaPrincipal}
           LIBS ZAVNucleo desktop_testsupport Qt6::Test DATABASE)
target_include_directories(zav_principal_tests PRIVATE ${PROJECT_SOURCE_DIR}/dataaccess/tests/db)
