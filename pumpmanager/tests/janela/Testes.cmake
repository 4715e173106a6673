if(NOT VEXO_TESTS)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Test)
file(GLOB testesDaJanela CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
vexo_tests(NAME hidrax_janela_tests SOURCES ${PROJECT_SOURCE_DIR}/desktop/tests/main.cpp ${testesDaJanela}
           LIBS HidraxNucleo desktop_testsupport cbc04sim_caixa Qt6::Test DATABASE)
target_include_directories(hidrax_janela_tests PRIVATE ${PROJECT_SOURCE_DIR}/dataaccess/tests/db)

# The built program and the box simulator as separate processes.
vexo_tests(NAME hidrax_programa_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/../programa/HidraxNoSimuladorTest.cpp
           LIBS Melvane DATABASE)
target_compile_definitions(hidrax_programa_tests PRIVATE HIDRAX="$<TARGET_FILE:Hidrax>"
                           CBC04SIM="$<TARGET_FILE:cbc04sim>")
target_include_directories(hidrax_programa_tests PRIVATE ${PROJECT_SOURCE_DIR}/dataaccess/tests/db)
add_dependencies(hidrax_programa_tests Hidrax cbc04sim)
