#include "ImpressoraNoBanco.h"

#include "CaixaMensagemRoteirizada.h"
#include "VOSistema.h"

using namespace teste;

namespace {

const QByteArray quatroLinhas = "\r\n\r\n\r\n\r\n";
const QByteArray intervalo(336, ' ');

// A card reply's lines: two 029 lines, one 7xx line of each group, a line
// of only 12 characters and fields that are no voucher.
const QStringList resposta = {
    QStringLiteral("000-000 = CRT"),        QStringLiteral("029-001 = \"VIA CLIENTE\""),
    QStringLiteral("711-001 = \"L711\""),   QStringLiteral("715-001 = \"\""),
    QStringLiteral("715-002 = \"L715\""),   QStringLiteral("713-001 = \"L713\""),
    QStringLiteral("029-002 = \"VALOR 15\""), QStringLiteral("030-000 = APROVADA"),
};

class ComprovanteTEF : public ImpressoraNoBanco {
protected:
    ComprovanteTEF() { sistema.ObVO().Ic_ImprimirCrLfFinalLinhaComprovanteTEF = Nao; }

    std::vector<DocumentoRegistrado> log() { return banco.documentos(); }

    // A coupon of 10,00 paid by card, concluded.
    std::unique_ptr<ImpressoraFiscal> cupomPagoComCartao()
    {
        auto driver = termica();
        driver->AbrirCupomFiscal("", "", "");
        driver->VenderItemPP(1, Currency::deInteiro(1), Currency::deInteiro(10), "ITEM", "FF");
        driver->IniciarFechamentoDeCupom(Currency(), Currency());
        driver->LancarRecebimento("Cartao", Currency::deInteiro(10));
        QString mensagem;
        driver->TerminarFechamentoDeCupom(mensagem);
        sim->limparChamadas();
        esperado();
        return driver;
    }

    // The texts the TEF function printed, in order.
    QList<QByteArray> textos() const
    {
        QList<QByteArray> t;
        for (const auto& c : sim->chamadas())
            if (c.funcao == QLatin1String("RelatorioGerencialTEF"))
                t << c.argumentos.value(0);
        return t;
    }

    CaixaMensagemRoteirizada caixa;
};

struct Selecao {
    TipoRegistroImpressaoTEFEnum tipo;
    QList<QByteArray> umaVia;
};

// Linked to the card payment: the groups in the printer's order, the first
// 7xx line of each group set apart, a 12-character line as a blank row of
// the printer's width, a gap between copies; one "CC" log entry.
TEST_F(ComprovanteTEF, VinculadoImprimeOsGruposDaConfiguracao)
{
    const QByteArray linhaVazia(48, ' ');
    const Selecao casos[] = {
        {Todos, {"VIA CLIENTE", "VALOR 15", linhaVazia, quatroLinhas + "L715", quatroLinhas + "L713",
                 quatroLinhas + "L711"}},
        {TipoRegistro029, {"VIA CLIENTE", "VALOR 15"}},
        {TipoRegistro7xx, {linhaVazia, quatroLinhas + "L715", quatroLinhas + "L713", quatroLinhas + "L711"}},
    };
    for (const Selecao& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        banco.executar(QStringLiteral("DELETE FROM LogDocumentoEmitidoECF"));
        sistema.ObVO().No_TipoRegistroImpressaoTEF = c.tipo;
        auto driver = cupomPagoComCartao();
        QString forma = QStringLiteral("Cartao");
        EXPECT_TRUE(driver->ImprimirComprovanteTEF(resposta, 2, false, forma));
        EXPECT_EQ(textos(), c.umaVia + QList<QByteArray>{intervalo} + c.umaVia);
        EXPECT_EQ(vezes("AbreComprovanteNaoFiscalVinculado"), 1);
        EXPECT_EQ(vezes("FechaComprovanteNaoFiscalVinculado"), 1);
        EXPECT_EQ(funcoes().last(), QStringLiteral("FinalizaModoTEF"));
        ASSERT_EQ(log().size(), 1u);
        EXPECT_EQ(log()[0].No_TipoDocumento, ComprovanteCreditoOuDebitoEnum);
        EXPECT_EQ(log()[0].No_ContadorCDC, driver->No_ContadorCDC());
        EXPECT_GT(log()[0].No_ContadorCDC, 0);
    }
}

// The printer stops answering inside the linked voucher: asked, the
// operator tries again and the whole voucher goes to a management report;
// declining gives up.
TEST_F(ComprovanteTEF, FalhaNoVinculadoPerguntaEReimprimeEmRelatorio)
{
    const CaixaMensagemRoteirizada::Caixa pergunta{QStringLiteral("Impressora nao responde. Tentar imprimir novamente?"),
                                                   QStringLiteral("Erro na impressao do comprovante TEF"), vbYesNo,
                                                   vbQuestion};
    for (const RespostaMsgBox resposta_ : {vbYes, vbNo}) {
        SCOPED_TRACE(resposta_);
        banco.executar(QStringLiteral("DELETE FROM LogDocumentoEmitidoECF"));
        auto driver = cupomPagoComCartao();
        sim->injetarCodigo("RelatorioGerencialTEF", 0);
        caixa.esperar(pergunta, resposta_);
        QString forma = QStringLiteral("Cartao");
        EXPECT_EQ(driver->ImprimirComprovanteTEF(resposta, 1, false, forma), resposta_ == vbYes);
        EXPECT_EQ(vezes("FechaComprovanteNaoFiscalVinculado"), 1);
        if (resposta_ == vbYes) {
            ASSERT_EQ(log().size(), 1u);
            EXPECT_EQ(log()[0].No_TipoDocumento, RelatorioGerencialEnum);
            EXPECT_TRUE(textos().contains(quatroLinhas + "L711"));
        } else {
            EXPECT_TRUE(log().empty());
        }
    }
}

// The management report: closed first, opened by a row of blanks, copies
// five seconds apart, closed at the end; one "RG" entry.
TEST_F(ComprovanteTEF, RelatorioGerencialComAsViasEAPausa)
{
    auto driver = termica();
    sistema.ObVO().No_TipoRegistroImpressaoTEF = TipoRegistro029;
    QString forma;
    EXPECT_TRUE(driver->ImprimirComprovanteTEF(resposta, 2, true, forma));
    EXPECT_EQ(funcoes().first(), QStringLiteral("FechaRelatorioGerencial"));
    EXPECT_EQ(textos(), QList<QByteArray>({QByteArray(48, ' '), "VIA CLIENTE", "VALOR 15", intervalo, "VIA CLIENTE",
                                           "VALOR 15"}));
    EXPECT_GE(esperado(), 5000);
    EXPECT_EQ(vezes("FechaRelatorioGerencial"), 2);
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].No_TipoDocumento, RelatorioGerencialEnum);
    EXPECT_EQ(log()[0].No_ContadorCDC, 0);
}

// Two copies in the management report; the paper ends in the middle of the
// second and the operator asks to try again: the whole voucher, both
// copies, prints again in a new report, and one entry is logged.
TEST_F(ComprovanteTEF, SemPapelNoMeioDaViaReimprimeOComprovanteInteiro)
{
    auto driver = termica();
    sistema.ObVO().No_TipoRegistroImpressaoTEF = TipoRegistro029;
    caixa.esperar({QStringLiteral("Impressora sem papel. Tentar imprimir novamente?"),
                   QStringLiteral("Erro na impressao do comprovante TEF"), vbYesNo, vbQuestion},
                  vbYes);
    relogio.aoCeder = [&] {
        if (!caixa.mostradas().empty())
            sim->definirPapel(EstadoPapelECF::Suficiente);
        else if (textos().size() == 5)
            sim->definirPapel(EstadoPapelECF::Fim);
    };
    QString forma;
    EXPECT_TRUE(driver->ImprimirComprovanteTEF(resposta, 2, true, forma));
    const QList<QByteArray> voucher{QByteArray(48, ' '), "VIA CLIENTE", "VALOR 15", intervalo, "VIA CLIENTE",
                                    "VALOR 15"};
    EXPECT_EQ(textos(), voucher + voucher);
    EXPECT_EQ(vezes("FechaRelatorioGerencial"), 4);
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].No_TipoDocumento, RelatorioGerencialEnum);
}

// An empty text prints five blanks, with CR LF when the setting asks; the
// caller's text comes back as sent. A failure code only gives false.
TEST_F(ComprovanteTEF, TextoDoRelatorioTEFEFechamento)
{
    auto driver = termica();
    for (const Tp_BytesimNao crlf : {Nao, ::sim}) {
        sistema.ObVO().Ic_ImprimirCrLfFinalLinhaComprovanteTEF = crlf;
        QString texto;
        EXPECT_TRUE(driver->AbrirOuUsarRelatorioGerencialTEF(texto));
        const QString esperadoTexto = crlf == ::sim ? QStringLiteral("     \r\n") : QStringLiteral("     ");
        EXPECT_EQ(texto, esperadoTexto);
    }
    sim->injetarCodigo("RelatorioGerencialTEF", -27);
    QString texto = QStringLiteral("x");
    EXPECT_FALSE(driver->AbrirOuUsarRelatorioGerencialTEF(texto));
    EXPECT_TRUE(driver->FecharRelatorioGerencial());
    sim->injetarCodigo("FechaRelatorioGerencial", -5);
    EXPECT_FALSE(driver->FecharRelatorioGerencial());
}

}  // namespace
