/*
 * Compares the whole text of the voucher linked to a credit sale, line by line, with what each
 * paper width should carry. The fixture's base supplies the coupon, the customer and the items in
 * a database; a test picks the sale condition, and texto() builds the voucher for a driver of the
 * width asked. Sales on a plate and on a card each have their own body, checked at 48, 43 and 40
 * columns, while other conditions print just the closing rule and message. The last tests cover a
 * message too long for the paper and a failed reading of the items.
 */
#include "TextosDoCupomNoBanco.h"

#include "Erro.h"
#include "TextoCupomFiscalACreditoVinculado.h"

namespace {

// Thirty characters, too long for the customer's line at the widths tested, so the cut shows: 20
// columns go to the label and code, which leaves 28, 23 and 20 for the name.
const QString Nome = QStringLiteral("JOAO DA SILVA TRANSPORTES LTDA");
const QString Titular = QStringLiteral("MARIA SOUZA");
// The voucher keeps the message's accents.
const QString Mensagem = QStringLiteral("Obrigado pela preferência");

// Expected indents are written out as numbers instead of being computed, so the tests do not
// repeat the centring they check. Names round an odd margin down, (43 - 30) / 2 giving 6, while
// the message rounds it up, (48 - 25) / 2 giving 12.
QString recuo(int espacos, const QString& texto)
{
    return QString(espacos, u' ') + texto;
}

class TextoCupomFiscalACreditoVinculadoTest : public TextosDoCupomNoBanco {
protected:
    // Each call builds its own driver, so one test can go through several widths on the same
    // coupon. The 1.000,00 passed here, less the coupon's 250,00, is the 750,00 expected on the
    // ID./SALDO line.
    QString texto(int colunas)
    {
        std::unique_ptr<ImpressoraFiscal> driver = impressora(colunas);
        return TextoCupomFiscalACreditoVinculado(*cupom, *driver, QStringLiteral("1.000,00")).texto();
    }

    // The tail that the vouchers of every condition tested here share: a rule across the paper,
    // then the centred message.
    static QStringList rodape(int colunas, int recuoDaMensagem)
    {
        return {regua(colunas), recuo(recuoDaMensagem, Mensagem)};
    }

    // A sale on the plate whose extra field is the plate XYZ9876.
    void creditoNaPlaca()
    {
        // The extra field holds another plate than the sale's own ABC1234, so the expected lines
        // tell which of the two was printed.
        doCliente(QStringLiteral("Te_LblCampoExtraCF = 'PLACA', Fl_DigCampoExtraCF = 1"));
        identificacao("XYZ9876", "CAMINHAO 7");
        cupom->ObVO().Tp_Venda = Tp_VendaACreditoPlaca;
        cupom->ObVO().Id_CampoExtraCF = QStringLiteral("XYZ9876");
    }
};

// What one paper width should print: the lines above the tail, and the indent of the message in
// the tail.
struct Forma {
    int colunas;
    QStringList linhas;
    int recuoDaMensagem;
};

TEST_F(TextoCupomFiscalACreditoVinculadoTest, CreditoNaPlacaComOsItensNasTresLarguras)
{
    creditoNaPlaca();
    // At 43 columns the description alone gives way, from 21 characters to 16; quantity, price and
    // value keep their 27 columns.
    item(1, "GASOLINA COMUM ADITIVADA PREMIUM", "12.5", "5.899");
    // The value comes from the full price and not from the cut one printed: 2 x 1234,567 =
    // 2469,134, shown as 2.469,13.
    item(2, "OLEO 1L", "2", "1234.567");
    const QStringList topo{QStringLiteral("IMPRESSORA.: 1"), QStringLiteral("CUPOM FISC.: 4521"),
                           QStringLiteral("VALOR TOTAL: 250,00")};
    // The acknowledgement of the debt breaks at the paper's edge, even inside a word: 48 columns
    // end on VENCIMENTO, 43 split it into VENCI and MENTO. At 40 columns the balance, the
    // odometer, the acknowledgement and the signature go as well as the items.
    const Forma formas[] = {
        {48,
         topo + QStringList{regua(48), QStringLiteral("CLIENTE....: 000005-JOAO DA SILVA TRANSPORTES LT"),
                            QStringLiteral("ID./SALDO..: FROTA NORTE               /  750,00"),
                            QStringLiteral("PLACA......: XYZ9876-CAMINHAO 7"),
                            QStringLiteral("PLACA......: XYZ9876       HODOMETRO..: 00045210"), regua(48),
                            QStringLiteral("Descricao                Quant.   Preco    Valor"), regua(48),
                            // 12,5 x 5,899 = 73,7375; the unit price 1.234,567 keeps six characters.
                            QStringLiteral("GASOLINA COMUM ADITIV   12,50000  5,899    73,74"),
                            QStringLiteral("OLEO 1L                  2,00000 1.234, 2.469,13"), regua(48),
                            QStringLiteral("FUN.CAI/VEN: 3/17          VENCIMENTO.: 20/03/24"),
                            QStringLiteral("RECONHECO ESTA DIVIDA, QUE PAGAREI NO VENCIMENTO"), QStringLiteral("ACIMA."),
                            QString(), recuo(9, Nome)},
         12},
        {43,
         topo + QStringList{regua(43), QStringLiteral("CLIENTE....: 000005-JOAO DA SILVA TRANSPORT"),
                            QStringLiteral("ID./SALDO..: FROTA NORTE          /  750,00"),
                            QStringLiteral("PLACA......: XYZ9876-CAMINHAO 7"),
                            QStringLiteral("PLACA......: XYZ9876  HODOMETRO..: 00045210"), regua(43),
                            QStringLiteral("Descricao           Quant.   Preco    Valor"), regua(43),
                            QStringLiteral("GASOLINA COMUM A   12,50000  5,899    73,74"),
                            QStringLiteral("OLEO 1L             2,00000 1.234, 2.469,13"), regua(43),
                            QStringLiteral("FUN.CAI/VEN: 3/17     VENCIMENTO.: 20/03/24"),
                            QStringLiteral("RECONHECO ESTA DIVIDA, QUE PAGAREI NO VENCI"), QStringLiteral("MENTO ACIMA."),
                            QString(), recuo(6, Nome)},
         9},
        // Off the two paper forms the list of items is left out, so the
        // rule that closes the customer's lines meets the tail's.
        {40,
         topo + QStringList{regua(40), QStringLiteral("CLIENTE....: 000005-JOAO DA SILVA TRANSP"),
                            QStringLiteral("PLACA......: XYZ9876-CAMINHAO 7"), regua(40)},
         8},
    };
    for (const Forma& f : formas) {
        // Names the width in a failure, which the compared texts alone would not make plain.
        SCOPED_TRACE(f.colunas);
        EXPECT_EQ(texto(f.colunas), linhas(f.linhas + rodape(f.colunas, f.recuoDaMensagem), f.colunas));
    }
}

TEST_F(TextoCupomFiscalACreditoVinculadoTest, CreditoNaPlacaSemItensNemCampoExtra)
{
    creditoNaPlaca();
    // Has to follow creditoNaPlaca(), which turns the field on. With it off the line of the extra
    // plate goes, and the odometer's line shows the sale's own ABC1234.
    doCliente(QStringLiteral("Fl_DigCampoExtraCF = 0"));
    const QStringList todas = emLinhas(texto(48), 48);
    ASSERT_GE(todas.size(), 10);
    EXPECT_EQ(todas.mid(5, 5), completas({QStringLiteral("ID./SALDO..: FROTA NORTE               /  750,00"),
                                          QStringLiteral("PLACA......: ABC1234       HODOMETRO..: 00045210"), regua(48),
                                          QStringLiteral("Descricao                Quant.   Preco    Valor"), regua(48)},
                                         48));
    // value() gives an empty string past the end of the list, so a voucher of just ten lines fails
    // here instead of stopping the program.
    EXPECT_EQ(todas.value(10), regua(48)) << "the list's closing rule follows at once";
}

TEST_F(TextoCupomFiscalACreditoVinculadoTest, CreditoNoCartaoNasTresLarguras)
{
    // The holder of the card, 88, becomes the CLIENTE and signs, while customer 5 moves to
    // CONVENIO. No item is listed at any of the widths, and the top is the total alone.
    vendaNoCartao(ImprimirNomeCartao);
    cupom->ObVO().Tp_Venda = Tp_VendaACreditoCartao;
    const QStringList topo{QStringLiteral("VALOR TOTAL: 250,00")};
    const Forma formas[] = {
        {48,
         topo + QStringList{regua(48), QStringLiteral("CLIENTE....: 000088-MARIA SOUZA"),
                            QStringLiteral("CONVENIO...: 000005-JOAO DA SILVA TRANSPORTES LT"),
                            QStringLiteral("PLACA......: ABC1234       HODOMETRO..: 00045210"),
                            QStringLiteral("FUN.CAI/VEN: 3/17          VENCIMENTO.: 20/03/24"),
                            QStringLiteral("RECONHECO ESTA DIVIDA, QUE PAGAREI NO VENCIMENTO"), QStringLiteral("ACIMA."),
                            QString(), recuo(18, Titular)},
         12},
        {43,
         topo + QStringList{regua(43), QStringLiteral("CLIENTE....: 000088-MARIA SOUZA"),
                            QStringLiteral("CONVENIO...: 000005-JOAO DA SILVA TRANSPORT"),
                            QStringLiteral("PLACA......: ABC1234  HODOMETRO..: 00045210"),
                            QStringLiteral("FUN.CAI/VEN: 3/17     VENCIMENTO.: 20/03/24"),
                            QStringLiteral("RECONHECO ESTA DIVIDA, QUE PAGAREI NO VENCI"), QStringLiteral("MENTO ACIMA."),
                            QString(), recuo(16, Titular)},
         9},
        {40,
         topo + QStringList{regua(40), QStringLiteral("CLIENTE....: 000088-MARIA SOUZA"),
                            QStringLiteral("CONVENIO...: 000005-JOAO DA SILVA TRANSP")},
         8},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.colunas);
        EXPECT_EQ(texto(f.colunas), linhas(f.linhas + rodape(f.colunas, f.recuoDaMensagem), f.colunas));
    }
}

TEST_F(TextoCupomFiscalACreditoVinculadoTest, OutrasCondicoesSoTemORodape)
{
    // Neither total, customer nor signature is expected for these, so the tail's rule is the first
    // line.
    for (Tp_VendaEnum condicao : {Tp_VendaACreditoRequisicao, Tp_VendaAcertadaSemEmissaoNF}) {
        SCOPED_TRACE(static_cast<int>(condicao));
        cupom->ObVO().Tp_Venda = condicao;
        EXPECT_EQ(texto(48), linhas(rodape(48, 12), 48));
    }
}

TEST_F(TextoCupomFiscalACreditoVinculadoTest, MensagemLongaCortadaNaLarguraComAcentos)
{
    cupom->ObVO().Tp_Venda = Tp_VendaACreditoRequisicao;
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ds_MensagemZAV = "
                            "'Água, óleo e calibragem grátis: peça ao frentista de plantão'"));
    // The module keeps the company's settings it has read, so the new message must be read again
    // before the voucher can print it.
    ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria());
    // The cut counts characters and not bytes: the 48 kept include four accented letters. A
    // message that fills the width gets no indent.
    EXPECT_EQ(texto(48), regua(48) + QStringLiteral("Água, óleo e calibragem grátis: peça ao frentist"));
}

// The screen traps the failure as its handlers do; here it must arrive, and
// the connection taken for the items must be given back.
TEST_F(TextoCupomFiscalACreditoVinculadoTest, FalhaNaLeituraDosItensChegaAQuemChamou)
{
    // A sale on the plate at 48 columns is needed for the voucher to reach the items; a card sale
    // or 40 columns would list none.
    creditoNaPlaca();
    executar(QStringLiteral("DROP TABLE ItemCupomFiscal"));
    EXPECT_THROW(texto(48), Erro);
    EXPECT_EQ(Vexo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao, QString());
}

}  // namespace
