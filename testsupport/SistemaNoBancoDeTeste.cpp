#include "SistemaNoBancoDeTeste.h"

#include "ConexaoDeTeste.h"
#include "Recordset.h"

#include <QFile>

namespace teste {

SistemaNoBancoDeTeste::SistemaNoBancoDeTeste(const QDateTime& inicio) : inicio(inicio) {}

void SistemaNoBancoDeTeste::SetUp()
{
    if (!banco.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    banco.apontar(sistema);
    auto nova = std::make_unique<ConexaoDeTeste>();
    conexao = nova.get();
    sistema.setConnectionDb(std::move(nova));
    sistema.MudouEstadoConexao.conectar(
        [this](const QString& metodo) { eventos << metodo + QLatin1Char('|') + sistema.Nm_MetodoAbriuConexao; });
}

bool SistemaNoBancoDeTeste::aberta()
{
    return sistema.ConnectionDb().State() != db::adStateClosed;
}

QByteArray SistemaNoBancoDeTeste::logDeHoje()
{
    QFile f(pasta.logErros() + QLatin1Char('/') + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
            + QStringLiteral("ConexaoAberta.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int SistemaNoBancoDeTeste::entradasNoLog()
{
    return int(logDeHoje().count("Data.................:"));
}

int SistemaNoBancoDeTeste::linhasVistasDeFora(const QString& tabela)
{
    db::Recordset rs = sistema.CarregarRs(banco.stringConexao(), QStringLiteral("SELECT COUNT(*) AS n FROM ") + tabela);
    return rs.valor(QStringLiteral("n")).paraLong();
}

void SistemaNoBancoDeTeste::executar(const QString& sql)
{
    sistema.ConnectionDb().Execute(sql);
}

}  // namespace teste
