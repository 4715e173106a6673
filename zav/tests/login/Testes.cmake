if(NOT VEXO_TESTS)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Test)
file(GLOB testesDoLogin CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
vexo_tests(NAME zav_login_tests SOURCES ${PROJECT_SOURCE_DIR}/desktop/tests/main.cpp ${testesDoLogin}
           LIBS ZAVNucleo desktop_testsupport Qt6::Test DATABASE)
target_include_directories(zav_login_tests PRIVATE ${PROJECT_SOURCE_DIR}/dataaccess/tests/db)
