#include "TesteDoMes.h"

#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "EstacaoDemo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLocale>

namespace teste {

namespace {

const std::string Exportado = "Exportação concluída com sucesso!";

}  // namespace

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
    ASSERT_NO_FATAL_FAILURE(gerarLivro());
    ASSERT_NO_FATAL_FAILURE(fecharDia());
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
    sairDaRetaguarda();
}

void TesteDoMes::conferirRetificacaoEGam(const QString& arquivo, const QList<RegistroFiscalLido>& sintegra,
                                         const QDate& primeiro, const QDate& ultimo)
{
    ASSERT_FALSE(sintegra.isEmpty());
    // The save dialog opens on the last file, which a typed name would race with: each is gone first.
    ASSERT_TRUE(QFile::remove(arquivo));
    EXPECT_EQ(sintegra.first().texto(QStringLiteral("Finalidade")).toStdString(), "1") << "the first edition";
    const QString retificacao = estacao.caminho(QStringLiteral("sintegra-retificacao.txt"));
    ASSERT_EQ(exportarDoMes(QStringLiteral("mnuExpFisSintegraRetificacao"), primeiro, ultimo, retificacao).toStdString(),
              Exportado);
    const QList<RegistroFiscalLido> retificados = lerSintegra(retificacao);
    ASSERT_EQ(retificados.size(), sintegra.size());
    EXPECT_EQ(retificados.first().texto(QStringLiteral("Finalidade")).toStdString(), "2") << "the rectifying edition";
    for (qsizetype i = 1; i < retificados.size(); ++i)
        EXPECT_EQ(retificados.at(i).linha().toStdString(), sintegra.at(i).linha().toStdString()) << "the same records";

    ASSERT_TRUE(QFile::remove(retificacao));
    const QString gam = estacao.caminho(QStringLiteral("gam.txt"));
    ASSERT_EQ(exportarDoMes(QStringLiteral("mnuExpFisGAM"), primeiro, ultimo, gam).toStdString(), Exportado);
    const QList<RegistroFiscalLido> registros = lerArquivoFiscal(gam, LeitorDeRegistrosFiscais::Arquivo::Gam);
    ASSERT_FALSE(registros.isEmpty());
    EXPECT_EQ(registros.first().data(QStringLiteral("DataInicial")), primeiro);
    EXPECT_EQ(registros.first().data(QStringLiteral("DataFinal")), ultimo);
    EXPECT_EQ(texto(divergenciasDoGam(estacao, registros, primeiro, ultimo)), "");
}

QList<TesteDoMes::RelatorioDoMes> TesteDoMes::relatoriosDoMes(const QDate& primeiro, const QDate& ultimo) const
{
    Q_UNUSED(primeiro);
    Q_UNUSED(ultimo);
    return {
        {QStringLiteral("mnuRelAdmLMC"), Pergunta::PeriodoDoLivro, QString(), {}},
        {QStringLiteral("mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia"), Pergunta::Periodo, QString(), {}},
        {QStringLiteral("mnuRelAdmCupomFiscalGeralTodos"), Pergunta::Periodo, QString(), {}},
        {QStringLiteral("mnuRelAdmNotaEntradaPorPeriodoEntrega"), Pergunta::Periodo, QString(), {}},
        {QStringLiteral("mnuRelAdmNotaSaida"), Pergunta::Periodo, QString(), {}},
        {QStringLiteral("mnuRelConciliacaoEstoquesDeCombustiveis"), Pergunta::Periodo, QString(), {}},
        {QStringLiteral("mnuRelEstoqueCombustiveisPeriodo"), Pergunta::Periodo, QString(), {}},
        {QStringLiteral("mnuRelatorioContEstPositivoENegativo"), Pergunta::UltimoDia, QString(), {}},
        {QStringLiteral("mnuRelAdmPrecos"), Pergunta::Nenhuma, QString(), {}},
    };
}

void TesteDoMes::imprimirRelatoriosDoMes(const QDate& primeiro, const QDate& ultimo)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QString guardar = qEnvironmentVariable("VEXO_MES_RELATORIOS");
    for (const RelatorioDoMes& r : relatoriosDoMes(primeiro, ultimo)) {
        SCOPED_TRACE(r.menu.toStdString());
        QList<QPair<QString, QJsonArray>> respostas;
        if (r.pergunta == Pergunta::Periodo || r.pergunta == Pergunta::PeriodoDoLivro)
            respostas << qMakePair(QStringLiteral("PeriodoDiaMesAno"), periodoDosDias(primeiro, ultimo));
        if (r.pergunta == Pergunta::PeriodoDoLivro)
            respostas << qMakePair(QStringLiteral("OpcoesImpressaoLmc"), livroComPaginas());
        if (r.pergunta == Pergunta::UltimoDia)
            respostas << qMakePair(
                QStringLiteral("DiaMesAno"),
                QJsonArray{ClienteDoCanal::passo(QStringLiteral("escrever"), QStringLiteral("Dt_Referencia"),
                                                 ultimo.toString(QStringLiteral("dd/MM/yyyy"))),
                           ClienteDoCanal::passo(QStringLiteral("clicar"), QStringLiteral("CmdOk"))});
        const QString pdf = estacao.caminho(r.menu + QStringLiteral(".pdf"));
        ASSERT_NO_FATAL_FAILURE(imprimirRelatorio(r.menu, respostas, pdf));
        const QString lido = textoDoPdf(pdf);
        if (!guardar.isEmpty()) {
            QFile::copy(pdf, guardar + u'/' + r.menu + QStringLiteral(".pdf"));
            QFile texto(guardar + u'/' + r.menu + QStringLiteral(".txt"));
            if (texto.open(QIODevice::WriteOnly))
                texto.write(lido.toUtf8());
        }
        EXPECT_TRUE(lido.contains(r.titulo)) << lido.toStdString();
        if (r.pergunta == Pergunta::Periodo || r.pergunta == Pergunta::PeriodoDoLivro) {
            EXPECT_TRUE(lido.contains(primeiro.toString(QStringLiteral("dd/MM/yyyy")))) << lido.toStdString();
            EXPECT_TRUE(lido.contains(ultimo.toString(QStringLiteral("dd/MM/yyyy")))) << lido.toStdString();
        }
        for (const Figura& f : r.figuras) {
            const QString figura = brasil.toString(estacao.ler(f.sql).paraDouble(), 'f', f.casas);
            EXPECT_TRUE(lido.contains(figura)) << f.sql.toStdString() << " = " << figura.toStdString() << "\n"
                                               << lido.toStdString();
        }
    }
}

}  // namespace teste
