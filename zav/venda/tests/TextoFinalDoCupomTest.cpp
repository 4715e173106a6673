/*
 * Compares the closing text of a coupon, character by character, with the lines expected for
 * several kinds of sale on paper of 48, 43 and 40 columns. A test sets up its case in three
 * places: rows of the database, the point of sale's global objects behind Vexo, and the coupon in
 * memory. Then a driver of the wanted width is made and TextoFinalDoCupom builds one string with
 * no line breaks, where a line is just a run of as many characters as the paper has columns. A row
 * changed after its object was read shows only once Vexo consults it again or novoCupom remakes
 * the coupon. Expected lines are written without their right padding, which linhas and completas
 * put back.
 */
#include "TextosDoCupomNoBanco.h"

#include "Cp1252.h"
#include "Erro.h"
#include "TextoFinalDoCupom.h"

namespace {

// The customer's name as the layout cuts it, and centred.
const QString Cliente = QStringLiteral("CLIENTE....: 000005-JOAO DA SILVA TRANSPORTES LT");
// Thirty characters, so it is centred 9 in at 48 columns and 6 in at 43: the odd spare column goes
// to the right. After the label and "000005-" only 28 of them fit in 48 columns, hence the cut
// "LT" above.
const QString Nome = QStringLiteral("JOAO DA SILVA TRANSPORTES LTDA");
// The fixture stores "preferência"; a small accented letter comes out as the plain capital. With
// 25 characters the indents are 12, 9 and 8 at 48, 43 and 40 columns, so here the odd spare column
// goes to the left, unlike the name's.
const QString Mensagem = QStringLiteral("Obrigado pela preferEncia");

// Indents on the left only; the right side is filled when the line goes through linhas.
QString recuo(int espacos, const QString& texto)
{
    return QString(espacos, u' ') + texto;
}

// Adds to the database fixture the expected head and tail of the text and the shortcuts that build
// it, so that a case spells out little more than its own lines.
class TextoFinalDoCupomTest : public TextosDoCupomNoBanco {
protected:
    // Builds the text from the coupon and ecf as they stand at the call. The default limit less
    // the fixture's 250,00 leaves the 750,00 seen in the balance lines.
    QString texto(int colunas, const QString& limite = QStringLiteral("1.000,00"))
    {
        // Held in a variable because the text object is given the driver by reference and asks it
        // while building.
        std::unique_ptr<ImpressoraFiscal> driver = impressora(colunas);
        return TextoFinalDoCupom(*cupom, *driver, ecf, limite).texto();
    }

    // Digest, blank line and rule, as on a coupon without dispensings.
    static QStringList cabecalho(int colunas) { return {QLatin1String(Md5), QString(), regua(colunas)}; }
    // The rule and the company message folded and centred.
    static QStringList rodape(int colunas, int recuoDaMensagem)
    {
        // The indent comes from the caller, worked out by hand, so the test does not repeat the
        // centring it checks.
        return {regua(colunas), recuo(recuoDaMensagem, Mensagem)};
    }

    // The lines between the head's rule and the tail's.
    QStringList corpo(int colunas)
    {
        // Cutting by width finds the lines only while everything before them fills whole lines. A
        // closing text put in unfitted would shift the tail.
        QStringList todas = emLinhas(texto(colunas), colunas);
        // Drops three lines of head and two of tail. A coupon with a dispensing has a longer head,
        // so those tests compare the whole text instead.
        return todas.mid(3, todas.size() - 5);
    }

    // Every case starts from the fixture's customer, printer and coupon.
    void restaurar()
    {
        // Rows and global objects keep what the previous case did to them, so each thing a case
        // may alter is written back here. The coupon is remade last, to read the restored
        // customer; its Tp_Venda is left for the caller to set.
        pessoa(QStringLiteral("Nm_Pessoa = 'JOAO DA SILVA TRANSPORTES LTDA', Cd_CgcCpf = '123.456.789-09', "
                              "Cd_IEstRg = '1234567890', Cd_Logradouro = 7, No_Imovel = 1234, Ds_Complemento = 'SALA 2'"));
        vendeCombustiveis(true);
        Vexo::ObBOSistema().ObVO().Cd_ModeloECF = ModeloECFBematechMP2000FITH;
        ecf.Ic_ImprimirNomeCnpjEnderecoFinalCupom = true;
        novoCupom();
    }

    // Sets the label and rule of the extra field on the customer's row and its value on the
    // present coupon. The row outlives novoCupom but the value does not, so a test that remakes
    // the coupon afterwards must set the value again.
    void naPlaca(const char* rotulo, int regra)
    {
        doCliente(QStringLiteral("Te_LblCampoExtraCF = '%1', Fl_DigCampoExtraCF = %2").arg(QLatin1String(rotulo)).arg(regra));
        cupom->ObVO().Id_CampoExtraCF = QStringLiteral("XYZ9876");
    }
};

// What is expected at one width: the lines between the two rules, and the indent of the company
// message in the tail.
struct Forma {
    int colunas;
    QStringList corpo;
    int recuoDaMensagem;
};

// The fullest layout. The label is cut to 11 characters, "Placa do ca", and the vehicle line takes
// XYZ9876 from the extra field instead of the coupon's ABC1234. The odometer is filled to eight
// digits. The debt sentence is cut by width alone: between words at 48 columns, inside VENCIMENTO
// at 43.
TEST_F(TextoFinalDoCupomTest, CreditoNaPlacaNasTresLarguras)
{
    cupom->ObVO().Tp_Venda = Tp_VendaACreditoPlaca;
    naPlaca("Placa do carro", 1);
    identificacao("XYZ9876", "CAMINHAO 7");
    const Forma formas[] = {
        {48,
         {Cliente, QStringLiteral("ID./SALDO..: FROTA NORTE               /  750,00"),
          QStringLiteral("Placa do ca: XYZ9876-CAMINHAO 7"),
          QStringLiteral("PLACA......: XYZ9876       HODOMETRO..: 00045210"),
          QStringLiteral("FUN.CAI/VEN: 3/17          VENCIMENTO.: 20/03/24"),
          QStringLiteral("RECONHECO ESTA DIVIDA, QUE PAGAREI NO VENCIMENTO"), QStringLiteral("ACIMA."), recuo(9, Nome)},
         12},
        {43,
         {QStringLiteral("CLIENTE....: 000005-JOAO DA SILVA TRANSPORT"),
          QStringLiteral("ID./SALDO..: FROTA NORTE          /  750,00"),
          QStringLiteral("Placa do ca: XYZ9876-CAMINHAO 7"),
          QStringLiteral("PLACA......: XYZ9876  HODOMETRO..: 00045210"),
          QStringLiteral("FUN.CAI/VEN: 3/17     VENCIMENTO.: 20/03/24"),
          QStringLiteral("RECONHECO ESTA DIVIDA, QUE PAGAREI NO VENCI"), QStringLiteral("MENTO ACIMA."),
          recuo(6, Nome)},
         9},
        // Only the name and extra-field lines are not tied to a paper form.
        {40,
         {QStringLiteral("CLIENTE....: 000005-JOAO DA SILVA TRANSP"), QStringLiteral("Placa do ca: XYZ9876-CAMINHAO 7")},
         8},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.colunas);
        // The whole text is compared, so a missing or extra blank anywhere fails the case.
        EXPECT_EQ(texto(f.colunas), linhas(cabecalho(f.colunas) + f.corpo + rodape(f.colunas, f.recuoDaMensagem),
                                           f.colunas));
    }
}

// The card's type decides who is named as CLIENTE: the card holder, with customer 5 below as
// CONVENIO, or customer 5, with the holder below as TITULAR. The name centred under the debt
// sentence is the holder's either way.
TEST_F(TextoFinalDoCupomTest, CreditoNoCartaoPelaPessoaQueOTipoImprime)
{
    struct Caso {
        int impressa;
        int colunas;
        QStringList nomes;
        QStringList resto;
    };
    // The plate is the coupon's own, since the fixture's customer has the extra field's rule at 0.
    // "MARIA SOUZA" has 11 characters: 37 columns are spare at 48, which gives an indent of 18.
    const QStringList formaDe48{QStringLiteral("PLACA......: ABC1234       HODOMETRO..: 00045210"),
                                QStringLiteral("FUN.CAI/VEN: 3/17          VENCIMENTO.: 20/03/24"),
                                QStringLiteral("RECONHECO ESTA DIVIDA, QUE PAGAREI NO VENCIMENTO"),
                                QStringLiteral("ACIMA."), recuo(18, QStringLiteral("MARIA SOUZA"))};
    const QStringList formaDe43{QStringLiteral("PLACA......: ABC1234  HODOMETRO..: 00045210"),
                                QStringLiteral("FUN.CAI/VEN: 3/17     VENCIMENTO.: 20/03/24"),
                                QStringLiteral("RECONHECO ESTA DIVIDA, QUE PAGAREI NO VENCI"), QStringLiteral("MENTO ACIMA."),
                                recuo(16, QStringLiteral("MARIA SOUZA"))};
    // Cases of the same type stand together because the loop writes the card again only when the
    // type changes. At 40 columns nothing follows the two names.
    const Caso casos[] = {
        {ImprimirNomeCartao, 48,
         {QStringLiteral("CLIENTE....: 000088-MARIA SOUZA"), QStringLiteral("CONVENIO...: 000005-JOAO DA SILVA TRANSPORTES LT")},
         formaDe48},
        {ImprimirNomeCartao, 43,
         {QStringLiteral("CLIENTE....: 000088-MARIA SOUZA"), QStringLiteral("CONVENIO...: 000005-JOAO DA SILVA TRANSPORT")},
         formaDe43},
        {ImprimirNomeCartao, 40,
         {QStringLiteral("CLIENTE....: 000088-MARIA SOUZA"), QStringLiteral("CONVENIO...: 000005-JOAO DA SILVA TRANSP")},
         {}},
        {ImprimirNomeCliente, 48, {Cliente, QStringLiteral("TITULAR....: 000088-MARIA SOUZA")}, formaDe48},
        {ImprimirNomeCliente, 43,
         {QStringLiteral("CLIENTE....: 000005-JOAO DA SILVA TRANSPORT"), QStringLiteral("TITULAR....: 000088-MARIA SOUZA")},
         formaDe43},
    };
    // Must differ from the first case's type, or no card would be written before that case runs.
    int tipoGravado = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("tipo %1, %2 colunas").arg(c.impressa).arg(c.colunas).toStdString());
        if (tipoGravado != c.impressa) {
            // Deleted from the row that refers to the others down to the type, and needed because
            // vendaNoCartao inserts the same type 2 and card 88 again. The coupon's row may stay:
            // cupomNoBanco inserts it only when absent.
            executar(QStringLiteral("DELETE FROM VendaCartaoPorCupomFiscal"));
            executar(QStringLiteral("DELETE FROM Cartao"));
            executar(QStringLiteral("DELETE FROM TipoCartao"));
            vendaNoCartao(c.impressa);
            tipoGravado = c.impressa;
        }
        // Remade after the card rows are written, so that the coupon does not keep a card read for
        // the case before.
        novoCupom();
        cupom->ObVO().Tp_Venda = Tp_VendaACreditoCartao;
        EXPECT_EQ(corpo(c.colunas), completas(c.nomes + c.resto, c.colunas));
    }
}

// A settled sale names the customer without the number and shows the odometer without leading
// zeros. The identification goes bare, with no label before it.
TEST_F(TextoFinalDoCupomTest, AcertadaSemNotaNasTresLarguras)
{
    cupom->ObVO().Tp_Venda = Tp_VendaAcertadaSemEmissaoNF;
    const QStringList cliente{QStringLiteral("ENDERECO...: R.DAS FLORES, 1.234 SALA 2"),
                              QStringLiteral("CIDADE.....: CURITIBA/PR"), QStringLiteral("CNPJ/CPF...: 123.456.789-09"),
                              QStringLiteral("IN.ESTADUAL: 1234567890"), QStringLiteral("FROTA NORTE")};
    struct Caso {
        int colunas;
        QString nome;
        QStringList resto;
        int recuoDaMensagem;
    };
    // Label and name make exactly 43 characters, so the name is whole at 48 and 43 columns and
    // loses three letters at 40.
    const QString nome = QStringLiteral("CLIENTE....: JOAO DA SILVA TRANSPORTES LTDA");
    const Caso casos[] = {
        {48, nome,
         {QStringLiteral("PLACA......: ABC1234       HODOMETRO..: 45210"),
          QStringLiteral("FUNC.CAIXA.: 3             FUNC.VEND..: 17")},
         12},
        // The staff line keeps the 48-column gap, so the seller's field is
        // cut after three characters.
        {43, nome,
         {QStringLiteral("PLACA......: ABC1234  HODOMETRO..: 45210"),
          QStringLiteral("FUNC.CAIXA.: 3             FUNC.VEND..: 17 ")},
         9},
        {40, QStringLiteral("CLIENTE....: JOAO DA SILVA TRANSPORTES L"),
         {QStringLiteral("FUNC.CAIXA.: 3             FUNC.VEND..: ")}, 8},
    };
    // The whole text is compared, not corpo: the closing text's 12 characters put the tail out of
    // step with the paper lines.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colunas);
        // The company's closing text goes in unfitted: the tail follows it
        // twelve characters into a paper line.
        EXPECT_EQ(texto(c.colunas), linhas(cabecalho(c.colunas) + QStringList{c.nome} + cliente + c.resto, c.colunas)
                                        + QStringLiteral("VOLTE SEMPRE")
                                        + linhas(rodape(c.colunas, c.recuoDaMensagem), c.colunas));
    }
}

// Each case changes one condition of the full set of lines and lists those that remain. Values
// made only of blanks count as empty.
TEST_F(TextoFinalDoCupomTest, AcertadaSemNotaEscolheAsLinhasDoCliente)
{
    // Without the company's closing text the tail keeps to the paper lines.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ds_TextoFinalCF = ''"));
    // The point of sale keeps the company's row as last read, so the update above shows only after
    // this.
    ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria());
    cupom->ObVO().Tp_Venda = Tp_VendaAcertadaSemEmissaoNF;
    const QString nome = QStringLiteral("CLIENTE....: JOAO DA SILVA TRANSPORTES LTDA");
    const QString endereco = QStringLiteral("ENDERECO...: R.DAS FLORES, 1.234 SALA 2");
    const QString cidade = QStringLiteral("CIDADE.....: CURITIBA/PR");
    const QString documento = QStringLiteral("CNPJ/CPF...: 123.456.789-09");
    const QString inscricao = QStringLiteral("IN.ESTADUAL: 1234567890");
    const QString identificacao = QStringLiteral("FROTA NORTE");
    const QString veiculo = QStringLiteral("PLACA......: ABC1234       HODOMETRO..: 45210");
    const QString equipe = QStringLiteral("FUNC.CAIXA.: 3             FUNC.VEND..: 17");
    struct Caso {
        const char* nome;
        // Applied after restaurar, and so also after the coupon is remade: the cases that alter
        // the person rely on the coupon reading its customer no earlier than when the text is
        // built.
        std::function<void()> preparar;
        QStringList esperadas;
    };
    // The city is reached through the street's row, so a case with street 0 loses the city line
    // too. With number 0 the street's comma is followed by two blanks, one on each side of the
    // number that is left out. The Itautec model drops the address and the document but keeps the
    // name and city.
    const Caso casos[] = {
        {"sem a escolha da impressora", [&] { ecf.Ic_ImprimirNomeCnpjEnderecoFinalCupom = false; },
         {inscricao, identificacao, veiculo, equipe}},
        {"impressora Itautec", [&] { Vexo::ObBOSistema().ObVO().Cd_ModeloECF = ModeloItautecECFIF3EII; },
         {nome, cidade, inscricao, identificacao, veiculo, equipe}},
        {"so o complemento",
         [&] { pessoa(QStringLiteral("Cd_Logradouro = 0, No_Imovel = 0")); },
         {nome, QStringLiteral("ENDERECO...: SALA 2"), documento, inscricao, identificacao, veiculo, equipe}},
        {"numero zero deixa o espaco seguinte", [&] { pessoa(QStringLiteral("No_Imovel = 0")); },
         {nome, QStringLiteral("ENDERECO...: R.DAS FLORES,  SALA 2"), cidade, documento, inscricao, identificacao,
          veiculo, equipe}},
        {"endereco vazio", [&] { pessoa(QStringLiteral("Cd_Logradouro = 0, No_Imovel = 0, Ds_Complemento = '  '")); },
         {nome, documento, inscricao, identificacao, veiculo, equipe}},
        {"documento so de pontuacao", [&] { pessoa(QStringLiteral("Cd_CgcCpf = '../-'")); },
         {nome, endereco, cidade, inscricao, identificacao, veiculo, equipe}},
        {"sem nome, inscricao nem identificacao",
         [&] {
             pessoa(QStringLiteral("Nm_Pessoa = '  ', Cd_IEstRg = ' '"));
             cupom->ObVO().Nm_IdCliente = QStringLiteral("   ");
         },
         {endereco, cidade, documento, veiculo, equipe}},
        {"so o hodometro", [&] { cupom->ObVO().Cd_Veiculo = QStringLiteral(" "); },
         {nome, endereco, cidade, documento, inscricao, identificacao,
          QStringLiteral("PLACA......:               HODOMETRO..: 45210"), equipe}},
        {"sem placa nem hodometro",
         [&] {
             cupom->ObVO().Cd_Veiculo.clear();
             cupom->ObVO().No_Km = 0;
         },
         {nome, endereco, cidade, documento, inscricao, identificacao, equipe}},
        {"posto sem combustivel", [&] { vendeCombustiveis(false); },
         {nome, endereco, cidade, documento, inscricao, identificacao, equipe}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        restaurar();
        // Set between the two calls: restaurar has just made a coupon without it, and preparar
        // must have the last word.
        cupom->ObVO().Tp_Venda = Tp_VendaAcertadaSemEmissaoNF;
        c.preparar();
        EXPECT_EQ(corpo(48), completas(c.esperadas, 48));
    }
}

// A sale settled with an invoice prints the name, the vehicle and the invoice number, which is
// filled to six digits and given its thousands point: 12345 becomes 012.345. At 40 columns the
// vehicle line is left out.
TEST_F(TextoFinalDoCupomTest, AcertadaComNotaNasTresLarguras)
{
    cupom->ObVO().Tp_Venda = Tp_VendaAcertadaComEmissaoNF;
    cupom->ObVO().No_NF = 12345;
    // The vehicle line does not look at the plate or the odometer.
    cupom->ObVO().Cd_Veiculo.clear();
    // With no plate and no kilometres the sale settled without an invoice drops this line; here it
    // is still expected, with a blank plate and a 0.
    cupom->ObVO().No_Km = 0;
    const Forma formas[] = {
        {48,
         {QStringLiteral("CLIENTE....: JOAO DA SILVA TRANSPORTES LTDA"),
          QStringLiteral("PLACA......:               HODOMETRO..: 0"), QStringLiteral("NOTA FISCAL: 012.345")},
         12},
        {43,
         {QStringLiteral("CLIENTE....: JOAO DA SILVA TRANSPORTES LTDA"), QStringLiteral("PLACA......:          HODOMETRO..: 0"),
          QStringLiteral("NOTA FISCAL: 012.345")},
         9},
        {40, {QStringLiteral("CLIENTE....: JOAO DA SILVA TRANSPORTES L"), QStringLiteral("NOTA FISCAL: 012.345")}, 8},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.colunas);
        EXPECT_EQ(texto(f.colunas), linhas(cabecalho(f.colunas) + f.corpo + rodape(f.colunas, f.recuoDaMensagem),
                                           f.colunas));
    }

    // Without the printer's choice only the name goes.
    ecf.Ic_ImprimirNomeCnpjEnderecoFinalCupom = false;
    EXPECT_EQ(corpo(48), completas({QStringLiteral("PLACA......:               HODOMETRO..: 0"),
                                    QStringLiteral("NOTA FISCAL: 012.345")},
                                   48));
}

// This kind of sale has no lines of its own, so the two rules meet.
TEST_F(TextoFinalDoCupomTest, RequisicaoSoTemCabecalhoERodapeComOsAbastecimentos)
{
    cupom->ObVO().Tp_Venda = Tp_VendaACreditoRequisicao;
    // The nozzle closed at 1270 after 40 litres, so the opening reading is 1270 - 40 = 1230. The
    // line has 39 characters and still fits the narrowest paper.
    abastecimentoVendido();
    // The first pair spells out its type so that the bare braces after it are taken as pairs too.
    for (const auto& [colunas, recuoDaMensagem] : {std::pair{48, 12}, {43, 9}, {40, 8}}) {
        SCOPED_TRACE(colunas);
        EXPECT_EQ(texto(colunas), linhas({QLatin1String(Md5), QString(),
                                          QStringLiteral("Bomba 01, Bico 1, EI 001230 e EF 001270"), regua(colunas),
                                          regua(colunas), recuo(recuoDaMensagem, Mensagem)},
                                         colunas));
    }
}

// A pump registered without its labels still closes the coupon: the line
// carries empty labels rather than failing the sale's last step.
TEST_F(TextoFinalDoCupomTest, BombaSemRotulosNaoImpedeOFechamento)
{
    cupom->ObVO().Tp_Venda = Tp_VendaACreditoRequisicao;
    abastecimentoVendido();
    // Has to come after abastecimentoVendido, which gives the pump its labels.
    executar(QStringLiteral("UPDATE Bomba SET Ds_Bomba = Null, Ds_Bico = Null"));
    EXPECT_EQ(texto(48), linhas({QLatin1String(Md5), QString(), QStringLiteral("Bomba , Bico , EI 001230 e EF 001270"),
                                 regua(48), regua(48), recuo(12, Mensagem)},
                                48));
}

// Checks the limit less the coupon's total, in the eight characters after the slash. No Tp_Venda
// is set, so it relies on a new coupon's own value printing the balance line.
TEST_F(TextoFinalDoCupomTest, SaldoDoCreditoDepoisDoCupom)
{
    struct Caso {
        const char* limite;
        int64_t totalEmCentavos;
        const char* fim;
    };
    // An empty limit reads the same as "SEM LIMITE". Short balances are filled on the left and
    // long ones lose their end: 12.345.678,00 - 250,00 = 12.345.428,00 leaves "12.345.4", and 0 -
    // 1.234.567,89 leaves "-1.234.5".
    const Caso casos[] = {
        {"SEM LIMITE", 25000, "/S.LIMITE"},
        {"", 25000, "/S.LIMITE"},
        {"1.000,00", 25000, "/  750,00"},
        {"100,00", 25000, "/ -150,00"},
        {"12.345.678,00", 25000, "/12.345.4"},
        {"0", 123456789, "/-1.234.5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.limite);
        novoCupom();
        // Currency counts ten-thousandths, so cents are multiplied by 100: 25000 cents become
        // 2500000 units, or 250,00.
        cupom->ObVO().Vl_TotalLiquido = Currency::deUnidades(c.totalEmCentavos * 100);
        const QStringList todas = emLinhas(texto(48, QLatin1String(c.limite)), 48);
        ASSERT_GT(todas.size(), 4);
        EXPECT_EQ(todas[4], QStringLiteral("ID./SALDO..: FROTA NORTE               ") + QLatin1String(c.fim));
    }
}

TEST_F(TextoFinalDoCupomTest, PlacaDoCampoExtraSoComRotuloDePlacaESemRestricao)
{
    identificacao("XYZ9876", "CAMINHAO 7");
    struct Caso {
        const char* rotulo;
        int regra;
        QStringList linhas;
    };
    const QString doCampo = QStringLiteral("PLACA......: XYZ9876       HODOMETRO..: 00045210");
    const QString doCupom = QStringLiteral("PLACA......: ABC1234       HODOMETRO..: 00045210");
    // The vehicle line takes the field's value only when the label has the whole word PLACA, in
    // any mix of cases, and the rule is 1. Rule 2 still prints the field's own line but leaves the
    // coupon's plate below it; rule 0 prints no field line. Short labels are filled with dots to
    // 11 characters.
    const Caso casos[] = {
        {"pLaCa DO CARRO", 1, {QStringLiteral("pLaCa DO CA: XYZ9876-CAMINHAO 7"), doCampo}},
        {"PLACA", 2, {QStringLiteral("PLACA......: XYZ9876-CAMINHAO 7"), doCupom}},
        {"FROTA", 1, {QStringLiteral("FROTA......: XYZ9876-CAMINHAO 7"), doCupom}},
        {"PLAC", 1, {QStringLiteral("PLAC.......: XYZ9876-CAMINHAO 7"), doCupom}},
        {"PLACA", 0, {doCupom}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulo);
        naPlaca(c.rotulo, c.regra);
        // The new coupon reads the label just written, but it loses the value naPlaca had set,
        // which is why that is given again.
        novoCupom();
        cupom->ObVO().Id_CampoExtraCF = QStringLiteral("XYZ9876");
        // Skips the customer and balance lines and compares only as many as the case lists.
        EXPECT_EQ(corpo(48).mid(2, c.linhas.size()), completas(c.linhas, 48));
    }
}

// The fixture's coupon has both plate and odometer, so only the station's activity can keep them
// off the paper.
TEST_F(TextoFinalDoCupomTest, PostoSemCombustivelNaoImprimeVeiculo)
{
    vendeCombustiveis(false);
    for (Tp_VendaEnum condicao : {Tp_VendaACreditoPlaca, Tp_VendaACreditoCartao, Tp_VendaAcertadaSemEmissaoNF,
                                  Tp_VendaAcertadaComEmissaoNF}) {
        SCOPED_TRACE(static_cast<int>(condicao));
        cupom->ObVO().Tp_Venda = condicao;
        const QString t = texto(48);
        // The label is sought with its dots and colon, as the vehicle line writes it. A failure
        // prints the whole text.
        EXPECT_FALSE(t.contains(QStringLiteral("PLACA......:"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("HODOMETRO"))) << t.toStdString();
    }
}

TEST_F(TextoFinalDoCupomTest, MensagemDaEmpresaCentradaSoQuandoCabeNaLinha)
{
    cupom->ObVO().Tp_Venda = Tp_VendaACreditoRequisicao;
    struct Caso {
        QString mensagem;
        QString fim;
    };
    // Leading blanks tell a whole message from a centred one.
    const QString exata = QStringLiteral("   Ótima viagem e volte sempre ao posto São João");
    // Sixty characters, more than the paper's 48: expected in full, neither cut nor folded nor
    // filled.
    const QString longa = QStringLiteral("Água, óleo e calibragem grátis: peça ao frentista de plantão");
    // Only the short message loses its own blanks and is centred: "Boa viagem" has 10 characters,
    // so (48 - 10) / 2 = 19. The one of exactly 48 keeps its three leading blanks.
    const Caso casos[] = {
        {exata, QStringLiteral("   Otima viagem e volte sempre ao posto SAo JoAo")},
        {longa, QStringLiteral("Agua, Oleo e calibragem grAtis: peCa ao frentista de plantAo")},
        {QStringLiteral("  Boa viagem  "), recuo(19, QStringLiteral("Boa viagem")).leftJustified(48)},
    };
    // Guards the boundary case: with one character fewer the message would be shorter than the
    // line and would no longer test an exact fit.
    ASSERT_EQ(exata.size(), 48);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ds_MensagemZAV = '%1'").arg(c.mensagem));
        ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria());
        // The ending is added outside linhas, because only the centred message is filled up to the
        // line, and the table already does that.
        EXPECT_EQ(texto(48), linhas(cabecalho(48) + QStringList{regua(48)}, 48) + c.fim);
    }
}

// The driver keeps 490 characters of the closing text: ten lines and ten
// characters at 48 columns. The text is handed over whole, so what the
// paper loses are the last lines: the debtor's name and the company message.
TEST_F(TextoFinalDoCupomTest, TextoLongoEntregueInteiroEAImpressoraCortaOFim)
{
    cupom->ObVO().Tp_Venda = Tp_VendaACreditoPlaca;
    abastecimentoVendido();
    // Made here rather than inside texto because the same driver sends the text below.
    std::unique_ptr<ImpressoraFiscal> driver = impressora(48);
    const QString inteiro = TextoFinalDoCupom(*cupom, *driver, ecf, QStringLiteral("1.000,00")).texto();
    // Four lines of head with the dispensing, seven of the debt and two of tail make 13, or 624
    // characters.
    ASSERT_EQ(inteiro.size(), 13 * 48);
    EXPECT_TRUE(inteiro.contains(recuo(9, Nome)));
    EXPECT_TRUE(inteiro.endsWith(recuo(12, Mensagem).leftJustified(48)));

    simulador.injetarCodigo(QStringLiteral("TerminaFechamentoCupom"), 1);
    // A copy, since the driver shortens the string it is given and the whole text is still needed
    // for comparison.
    QString enviado = inteiro;
    driver->TerminarFechamentoDeCupom(enviado);
    // The ten whole lines end with "ACIMA.". The ten characters left over are the nine blanks of
    // the name's indent and its first letter.
    EXPECT_EQ(enviado, inteiro.left(490));
    QByteArray impresso;
    for (const SimuladorECF::Chamada& c : simulador.chamadas())
        if (c.funcao == QStringLiteral("TerminaFechamentoCupom"))
            impresso = c.argumentos.value(0);
    // Without a recorded call impresso would stay empty and fail here, so the two absence checks
    // below cannot pass for want of a print.
    EXPECT_EQ(impresso, Cp1252::codificar(inteiro.left(490)));
    EXPECT_FALSE(Cp1252::decodificar(impresso).contains(Nome));
    EXPECT_FALSE(Cp1252::decodificar(impresso).contains(Mensagem));
}

// The screen traps the failure as its handlers do; here it must arrive.
TEST_F(TextoFinalDoCupomTest, FalhaNaLeituraChegaAQuemChamou)
{
    cupom->ObVO().Tp_Venda = Tp_VendaACreditoPlaca;
    // Renamed, not dropped: the customers' identifications depend on the table.
    executar(QStringLiteral("ALTER TABLE Cliente RENAME TO ClienteRetirado"));
    // Made outside the check, so that an error while setting up the driver is not taken for the
    // one expected.
    std::unique_ptr<ImpressoraFiscal> driver = impressora(48);
    // Construction and texto() are both inside the check, so the error may come from either, but
    // it has to be an Erro.
    EXPECT_THROW(TextoFinalDoCupom(*cupom, *driver, ecf, QString()).texto(), Erro);
}

}  // namespace
