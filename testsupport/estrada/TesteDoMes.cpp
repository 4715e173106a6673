#include "TesteDoMes.h"

#include "ConferenciaDosArquivosFiscais.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "EstacaoDemo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>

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

QList<TesteDoMes::RelatorioDoMes> TesteDoMes::relatoriosDoMes(const QDate& primeiro, const QDate& ultimo)
{
    const QString empresa = QStringLiteral("Cd_PessoaUsuaria = %1 AND ").arg(EstacaoDemo::Empresa);
    const QString abastecido = QStringLiteral(" FROM Abastecimento WHERE ") + empresa
                               + periodoSql(primeiro, ultimo, "Dt_Termino");
    const QString cupons = QStringLiteral("SELECT SUM(Vl_TotalLiquido) FROM CupomFiscal WHERE ") + empresa
                           + QStringLiteral("Ic_Excluido = 0 AND ") + periodoSql(primeiro, ultimo, "Dt_Emissao");
    const QString entregues = QStringLiteral("SELECT SUM(Vl_Total) FROM NotaEntrada WHERE ") + empresa
                              + periodoSql(primeiro, ultimo, "Dt_Entrega");
    const QString saidas = QStringLiteral("SELECT SUM(Vl_TotalLiquido) FROM NotaSaida WHERE ") + empresa
                           + QStringLiteral("Ic_Cancelada = 0 AND ") + periodoSql(primeiro, ultimo, "Dt_Emissao");
    const QString recebidos = QStringLiteral("SELECT SUM(Qt_TotVolumeRec) FROM Lmc WHERE ") + empresa
                              + periodoSql(primeiro, ultimo, "Dt_Lmc");
    // Each product's last stock-card row up to the last day, at its average cost.
    const QString estoque =
        QStringLiteral("SELECT SUM(K.Qt_Estoque * K.Vl_CustoMedio) FROM Cardex K WHERE K.Cd_PessoaUsuaria = %1 AND "
                       "K.Cd_LancamentoCardex = (SELECT L.Cd_LancamentoCardex FROM Cardex L WHERE L.Cd_PessoaUsuaria = "
                       "K.Cd_PessoaUsuaria AND L.Cd_Produto = K.Cd_Produto AND L.Dt_Emissao < %2 ORDER BY "
                       "L.Dt_Emissao DESC, L.Cd_LancamentoCardex DESC LIMIT 1)")
            .arg(EstacaoDemo::Empresa)
            .arg(DialetoSql::date(Data::civil(ultimo.addDays(1))));
    const Figura qualquer{QString(), 1};
    QList<LinhaDeFiguras> precos;
    for (const int32_t produto : {EstacaoDemo::Combustivel, EstacaoDemo::SegundoCombustivel}) {
        const QString doProduto = QStringLiteral(" FROM Produto WHERE ") + empresa + QStringLiteral("Cd_Produto = %1").arg(produto);
        const QString nome = estacao.ler(QStringLiteral("SELECT Nm_Produto") + doProduto).paraString().trimmed();
        precos << LinhaDeFiguras{QStringLiteral("\\b%1 %2\\b[^\\n]*").arg(produto).arg(QRegularExpression::escape(nome)),
                                 {{QStringLiteral("SELECT Vl_Preco") + doProduto, 3}}};
    }
    // Each reconciliation of the period on a line: its fuel, pipe system, end and difference.
    QList<LinhaDeFiguras> conciliacoes;
    for (const QList<Variant>& c : estacao.linhas(
             QStringLiteral("SELECT P.Nm_Produto, C.Cd_SisTubulacao, C.Dt_Conciliacao, C.Qt_Diferenca FROM "
                            "ConciliacaoEstoqueSisTubulacao C INNER JOIN SisTubulacao S ON S.Cd_PessoaUsuaria = "
                            "C.Cd_PessoaUsuaria AND S.Cd_SisTubulacao = C.Cd_SisTubulacao INNER JOIN Produto P ON "
                            "P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria AND P.Cd_Produto = S.Cd_Produto WHERE "
                            "C.Cd_PessoaUsuaria = %1 AND %2")
                 .arg(EstacaoDemo::Empresa)
                 .arg(periodoSql(primeiro, ultimo, "C.Dt_Conciliacao"))))
        conciliacoes << LinhaDeFiguras{
            QStringLiteral("%1\\s+%2\\s+%3\\s+%4")
                .arg(QRegularExpression::escape(c.at(0).paraString().trimmed()))
                .arg(c.at(1).paraLong())
                .arg(QRegularExpression::escape(c.at(2).paraData().toString(QStringLiteral("dd/MM/yy HH:mm:ss"))),
                     QRegularExpression::escape(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(c.at(3).paraDouble(), 'f', 3))),
            {}};
    return {
        {QStringLiteral("mnuRelAdmLMC"), Pergunta::PeriodoDoLivro,
         QStringLiteral("Livro de Movimentação de Combustíveis (LMC)"), {}},
        {QStringLiteral("mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia"), Pergunta::Periodo,
         QStringLiteral("ABASTECIMENTOS AGRUPADOS POR DIA - PERÍODO:{inicio} A {fim}"),
         {{QStringLiteral("TOTAL"), {{QStringLiteral("SELECT SUM(Qt_Litros)") + abastecido, 1},
                                     {QStringLiteral("SELECT SUM(Vl_Total)") + abastecido, 2}}}}},
        {QStringLiteral("mnuRelAdmCupomFiscalGeralTodos"), Pergunta::Periodo,
         QStringLiteral("CUPONS FISCAIS - ENTRE:{inicio} E {fim}"), {{QStringLiteral("TOTAL"), {{cupons, 2}}}}},
        {QStringLiteral("mnuRelAdmNotaEntradaPorPeriodoEntrega"), Pergunta::Periodo,
         QStringLiteral("NOTAS FISCAIS DE ENTRADA - ENTREGA ENTRE:{inicio} E {fim}"),
         {{QStringLiteral("\\n"), {{entregues, 2}}}}},
        {QStringLiteral("mnuRelAdmNotaSaida"), Pergunta::Periodo, QStringLiteral("NOTAS FISCAIS DE SAÍDA - ENTRE:{inicio} E {fim}"),
         {{QStringLiteral("TOTAL"), {{saidas, 2}}}}},
        {QStringLiteral("mnuRelConciliacaoEstoquesDeCombustiveis"), Pergunta::Periodo,
         QStringLiteral("CONCILIAÇÃO ESTOQUE COMBUSTÍVEIS - PERÍODO:{inicio} E {fim}"), conciliacoes},
        {QStringLiteral("mnuRelEstoqueCombustiveisPeriodo"), Pergunta::Periodo,
         QStringLiteral("ESTOQUE TANQUES ENTRE:{inicio} E {fim}"),
         {{QStringLiteral("SOMA GERAL"),
           {{recebidos, 1}, qualquer, {QStringLiteral("SELECT SUM(Qt_Litros)") + abastecido, 1}, qualquer}}}},
        {QStringLiteral("mnuRelatorioContEstPositivoENegativo"), Pergunta::UltimoDia,
         QStringLiteral("ESTOQUE EXISTENTE EM:{fim}"), {{QStringLiteral("VALOR TOTAL"), {{estoque, 2}}}}},
        {QStringLiteral("mnuRelAdmPrecos"), Pergunta::Nenhuma, QStringLiteral("RELAÇÃO DE PRODUTOS COM PREÇO"), precos},
    };
}

QStringList TesteDoMes::paginasImpressas(const QString& texto)
{
    static const QRegularExpression pagina(
        QStringLiteral("fl\\.nº\\.\\s+(\\d+)[^\\n]*\\n(?:[^\\n]*\\n)*?[^\\n]*Produto:\\s+(\\S[^\\n]*?)\\s{2,}\\d+\\s+Data:\\s+(\\S+)"));
    QStringList paginas;
    for (auto it = pagina.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        paginas << m.captured(1) + u' ' + m.captured(2) + u' ' + m.captured(3);
    }
    paginas.sort();
    return paginas;
}

QStringList TesteDoMes::paginasDoLivro(const QDate& primeiro, const QDate& ultimo)
{
    QStringList paginas;
    for (const QList<Variant>& l : estacao.linhas(
             QStringLiteral("SELECT L.No_Pagina, P.Nm_Produto, L.Dt_Lmc FROM Lmc L INNER JOIN Produto P ON "
                            "P.Cd_PessoaUsuaria = L.Cd_PessoaUsuaria AND P.Cd_Produto = L.Cd_Produto WHERE "
                            "L.Cd_PessoaUsuaria = %1 AND %2")
                 .arg(EstacaoDemo::Empresa)
                 .arg(periodoSql(primeiro, ultimo, "L.Dt_Lmc"))))
        paginas << QStringLiteral("%1 %2 %3")
                       .arg(l.at(0).paraLong())
                       .arg(l.at(1).paraString().trimmed(), l.at(2).paraData().date().toString(QStringLiteral("dd/MM/yyyy")));
    paginas.sort();
    return paginas;
}

void TesteDoMes::imprimirRelatoriosDoMes(const QDate& primeiro, const QDate& ultimo)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QString formato = QStringLiteral("dd/MM/yyyy");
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
                                                 ultimo.toString(formato)),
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
        const QString titulo = QString(r.titulo)
                                   .replace(QStringLiteral("{inicio}"), primeiro.toString(formato))
                                   .replace(QStringLiteral("{fim}"), ultimo.toString(formato));
        EXPECT_TRUE(lido.contains(titulo)) << titulo.toStdString() << "\n" << lido.toStdString();
        if (r.pergunta == Pergunta::PeriodoDoLivro) {
            EXPECT_EQ(paginasImpressas(lido).join(u'\n').toStdString(),
                      paginasDoLivro(primeiro, ultimo).join(u'\n').toStdString())
                << "each day's page of each fuel, numbered";
        }
        for (const LinhaDeFiguras& l : r.linhas) {
            QString padrao = l.rotulo;
            for (const Figura& f : l.figuras)
                padrao += QStringLiteral("\\s+")
                          + (f.sql.isEmpty() ? QStringLiteral("[\\d.,]+")
                                             : QRegularExpression::escape(
                                                   brasil.toString(numeroDe(estacao, f.sql), 'f', f.casas)));
            EXPECT_TRUE(lido.contains(QRegularExpression(padrao))) << padrao.toStdString() << "\n" << lido.toStdString();
        }
    }
}

}  // namespace teste
