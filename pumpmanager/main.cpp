#include "PartidaDoBanco.h"

// Until the pump manager's own start-up lands: reach the database of the
// settings, offering the database-location screen while it does not open.
int main(int argc, char** argv)
{
    return PartidaDoBanco::executar(argc, argv, Programa::GerenciadorDeBombas, QStringLiteral("Hidrax"));
}
