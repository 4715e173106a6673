// cartaosim: the station's card programs (TEF and TecBan managers, the
// agreement-card administrator) answering in the folder that stands for
// drive C, for the point of sale run by ./run.sh.
//   cartaosim [root] [--recusar] [--sem-status] [--atraso-resposta <ms>]
//             [--convenio <code>]
// The root defaults to the station's drive C folder (VEXO_DRIVE_C). Every
// request taken goes to "jornal-cartao.txt" of the root.
#include "Caminhos.h"
#include "GerenciadorCartaoSimulado.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#ifdef VEXO_RELOGIO_ADIANTAVEL
#include "RelogioAdiantado.h"
#endif

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
#ifdef VEXO_RELOGIO_ADIANTAVEL
    // A road test's managers date their replies on the road's day, as the till does.
    RelogioAdiantado relogioDaEstrada(RelogioAdiantado::segundosDoAmbiente());
#endif
    QStringList args = app.arguments().mid(1);
    GerenciadorCartaoSimulado::Roteiro roteiro;
    QString raiz = Caminhos::raizDrive();
    QString convenio = QStringLiteral("00");
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--recusar"))
            roteiro.resposta = GerenciadorCartaoSimulado::Roteiro::Resposta::Recusada;
        else if (a == QLatin1String("--sem-status"))
            roteiro.status = GerenciadorCartaoSimulado::Roteiro::Status::Nunca;
        else if (a == QLatin1String("--atraso-resposta") && i + 1 < args.size())
            roteiro.msAteResposta = args[++i].toInt();
        else if (a == QLatin1String("--convenio") && i + 1 < args.size())
            convenio = args[++i];
        else if (!a.startsWith(QLatin1String("--")))
            raiz = a;
        else {
            QTextStream(stderr) << "opção desconhecida: " << a << Qt::endl;
            return 2;
        }
    }
    GerenciadorCartaoSimulado simulador(raiz);
    simulador.programar(GerenciadorCartaoSimulado::Gerenciador::TEF, roteiro);
    simulador.programar(GerenciadorCartaoSimulado::Gerenciador::TecBan, roteiro);
    simulador.programarConvenio(convenio);
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { simulador.atender(); });
    relogio.start(200);
    QTextStream(stdout) << "cartaosim atendendo em " << raiz << Qt::endl;
    return app.exec();
}
