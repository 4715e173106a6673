// chequesim: a cheque service on 127.0.0.1 speaking the CheckExpress and
// Serasa forms, for the run command. Prints its port, then takes commands on
// standard input, each setting the answer to every request from then on:
//   liberado <authorisation>     released
//   restricoes <R04> <R05> <text> not released
//   furtado                      a stolen cheque
//   erro                         the service reports an error
//   silencio                     no answer
//   diario                       the requests received so far, the
//                                password field masked
#include "SimuladorConsultaCheque.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SimuladorConsultaCheque simulador;
    QTextStream saida(stdout);
    saida << "porta " << simulador.porta() << Qt::endl;
    QTextStream entrada(stdin);
    QSocketNotifier avisos(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&avisos, &QSocketNotifier::activated, [&] {
        const QString linha = entrada.readLine();
        if (linha.isNull()) {
            app.quit();
            return;
        }
        const QStringList partes = linha.split(u' ', Qt::SkipEmptyParts);
        const QString comando = partes.value(0);
        using S = SimuladorConsultaCheque;
        if (comando == QLatin1String("liberado"))
            simulador.setRespostaPadrao(S::texto(S::liberado(partes.value(1), {}, {}, {})));
        else if (comando == QLatin1String("restricoes"))
            simulador.setRespostaPadrao(S::texto(S::restricoes(partes.value(1), partes.value(2), partes.mid(3).join(u' '))));
        else if (comando == QLatin1String("furtado"))
            simulador.setRespostaPadrao(S::texto(S::furtado({}, {})));
        else if (comando == QLatin1String("erro"))
            simulador.setRespostaPadrao(S::texto(S::erro({}, {}, {})));
        else if (comando == QLatin1String("silencio"))
            simulador.setRespostaPadrao(S::silencio());
        else if (comando == QLatin1String("diario"))
            for (const QByteArray& pedido : simulador.pedidos())
                saida << S::semSenha(pedido).toPercentEncoding(" #.-:") << Qt::endl;
        else
            saida << "comando desconhecido: " << linha << Qt::endl;
    });
    return app.exec();
}
