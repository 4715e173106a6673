// estacaodemo: prepares the demonstration's program folder once (the
// folder given, else VEXO_HOME's): settings, an embedded database with a
// company selling fuel, its cashier, its software fiscal printer and the
// CBC04 box simulator's forecourt. A folder already prepared, or holding a
// database, is left untouched.
#include "Catalogo.h"
#include "Erro.h"
#include "EstacaoDemo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The settings are written to the program folder: the folder given is it.
    if (argc > 1)
        qputenv("VEXO_HOME", QFile::encodeName(app.arguments().at(1)));
    Catalogo::padrao().tornarAtual();
    QTextStream saida(stdout);
    try {
        if (EstacaoDemo::preparar({}, EstacaoDemo::Movimento::DoEscritorio))
            saida << "Estacao de demonstracao preparada; login " << EstacaoDemo::Login << " (caixa) ou "
                  << EstacaoDemo::LoginDoGerente << " (retaguarda), senha " << EstacaoDemo::Senha << Qt::endl;
        else
            saida << "Estacao de demonstracao ja preparada" << Qt::endl;
        return 0;
    } catch (...) {
        const Erro e = Erro::atual();
        QTextStream(stderr) << e.numero() << ' ' << e.descricao() << ' ' << e.fonte() << Qt::endl;
        return 1;
    }
}
