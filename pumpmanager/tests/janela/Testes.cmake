if(NOT VEXO_TESTS)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Test)
file(GLOB testesDaJanela CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
vexo_tests(NAME hidrax_janela_tests SOURCES ${PROJECT_SOURCE_DIR}/desktop/tests/main.cpp ${testesDaJanela}
           LIBS HidraxNucleo desktop_testsupport Qt6::Test DATABASE)
target_include_directories(hidrax_janela_tests PRIVATE ${PROJECT_SOURCE_DIR}/dataaccess/tests/db)
