vexo_window_tests(hidrax_janela_tests ${CMAKE_CURRENT_LIST_DIR} HidraxNucleo cbc04sim_caixa)
if(TARGET hidrax_janela_tests)
  vexo_em_cada_versao(hidrax_janela_tests FILTRO "*HidraxModuleSemAcessoTest.*")
endif()
if(NOT VEXO_TESTS)
  return()
endif()

# The built program and the box simulator as separate processes.
vexo_tests(NAME hidrax_programa_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/../programa/HidraxNoSimuladorTest.cpp
           LIBS Melvane DATABASE PROGRAMAS)
target_include_directories(hidrax_programa_tests PRIVATE ${PROJECT_SOURCE_DIR}/dataaccess/tests/db)
add_dependencies(hidrax_programa_tests Hidrax cbc04sim)
