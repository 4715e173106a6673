#include "TesteDoMes.h"

#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "EstacaoDemo.h"

#include <QElapsedTimer>

namespace teste {

TesteDoMes::TesteDoMes(const QString& executavelZAV, const QString& ecfsim, const QString& executavelVarnelo,
                       const QString& cbc04sim, const QString& executavelHidrax)
    : TesteDasComprasDaRetaguarda(executavelZAV, ecfsim, executavelVarnelo)
    , caixa(cbc04sim)
    , hidrax(executavelHidrax)
{
}

QList<TesteDoMes::DiaDoMes> TesteDoMes::diasDoMes()
{
    const Bico primeiro{QStringLiteral("05"), 2};  // the first fuel
    const Bico segundo{QStringLiteral("C5"), 5};   // the second
    QList<DiaDoMes> dias;
    for (int i = 0; i < DiasDoMes; ++i)
        dias << DiaDoMes{{primeiro, segundo}};
    return dias;
}

QDate TesteDoMes::primeiroDiaDoMes()
{
    const QDate hoje = QDate::currentDate();
    QDate primeiro(hoje.year(), hoje.month(), 1);
    do
        primeiro = primeiro.addMonths(1);
    while (primeiro.daysInMonth() < DiasDoMes);
    return primeiro;
}

void TesteDoMes::venderEFecharOsDias(const QList<int>& dias)
{
    const QList<DiaDoMes> tabela = diasDoMes();
    QElapsedTimer relogio;
    for (const int i : dias) {
        SCOPED_TRACE(primeiroDiaDoMes().addDays(i).toString(Qt::ISODate).toStdString());
        relogio.start();
        ASSERT_NO_FATAL_FAILURE(venderDia(i, tabela.at(i)));
        ASSERT_NO_FATAL_FAILURE(fecharDiaNaRetaguarda());
        duracoes << relogio.elapsed();
    }
}

void TesteDoMes::venderDia(int indice, const DiaDoMes& dia)
{
    const qint64 adiantamento = QDate::currentDate().daysTo(primeiroDiaDoMes().addDays(indice)) * UmDia;
    ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax, adiantamento, indice == 0));
    for (const Bico& bico : dia.emDinheiro)
        ASSERT_NO_FATAL_FAILURE(venderNoBico(caixa, bico.endereco, bico.bomba));
    reduzirPeloMenuFiscal();
    ASSERT_FALSE(HasFatalFailure());
    sairDoZAV();
}

void TesteDoMes::fecharDiaNaRetaguarda()
{
    ASSERT_NO_FATAL_FAILURE(conferirDiaNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(gerarLivro());
    ASSERT_NO_FATAL_FAILURE(fecharDia());
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
    sairDaRetaguarda();
}

int TesteDoMes::ultimoDiaDoMes()
{
    return primeiroDiaDoMes().daysInMonth() - 1;
}

void TesteDoMes::conferirDiaNaRetaguarda()
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    // Each staff member with a shift on the day: the cashier's, and the attendant's that holds the nozzles.
    const QStringList funcionarios = estacao.coluna(
        QStringLiteral("SELECT DISTINCT Cd_Funcionario FROM Caixa WHERE Cd_PessoaUsuaria = %1 AND Dt_Abertura = %2 "
                       "AND Cd_Situacao <> %3 ORDER BY Cd_Funcionario")
            .arg(EstacaoDemo::Empresa)
            .arg(DialetoSql::date(Data::civil(diaVendido())))
            .arg(Cd_SituacaoConferido));
    for (const QString& funcionario : funcionarios)
        ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario.toInt()));
    ASSERT_NO_FATAL_FAILURE(conciliarTanques());
    ASSERT_NO_FATAL_FAILURE(verificarDia());
}

}  // namespace teste
