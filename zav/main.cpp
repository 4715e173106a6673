#include "Catalogo.h"
#include "InstalacaoDasJanelas.h"
#include "ProgramaZAV.h"
#include "Vexo.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    instalarJanelasDaAreaDeTrabalho();
    Catalogo::padrao().tornarAtual();
    int codigo = 0;
    {
        ProgramaZAV programa;
        codigo = programa.executar(app.arguments().mid(1));
    }
    Vexo::Descarregar();
    return codigo;
}
