#include "TelaDeVendaNoBanco.h"

#include "BOAtividadeEconomica.h"
#include "BOCliente.h"
#include "BOVeiculo.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "ComboBox.h"
#include "DialetoSql.h"
#include "ExecutorModalRoteirizado.h"
#include "FlexGrid.h"
#include "GravadorDeLogDeErros.h"
#include "InstrucoesDeVenda.h"
#include "DigitacaoNoFoco.h"
#include "TextBox.h"
#include "VOAtividadeEconomica.h"
#include "VOCliente.h"
#include "VOVendaCartaoPorCupomFiscal.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// The identification steps of a station that sells on credit by card and by
// plate: its customer 5, TRANSPORTES ALFA, may buy on a signed coupon; the
// agreement card 12 of type FROTA is his. The company pays commissions, so
// the seller's step is on the screen.
class IdentificacaoDaVendaTest : public TelaDeVendaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeVendaNoBanco::SetUp();
        if (IsSkipped())
            return;
        executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda11 = 1, Fl_PerTpVenda12 = 1, "
                                        "Ic_EmpresaPagaComissao = 1"),
                         QStringLiteral("UPDATE Cliente SET Cd_Pag = 0 WHERE Cd_Cliente = 5"),
                         QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (1, 'FROTA')"),
                         QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, "
                                        "Cd_Cliente) VALUES (1, 1, 12, 'JOAO MOTORISTA', 5)")});
        iniciarModulo();
    }
    void TearDown() override
    {
        BuilderBusca::instancia().liberar();
        BuilderBusca::instancia().setObBOSistema(nullptr);
        BuilderBusca::instancia().setObGravador(nullptr);
        TelaDeVendaNoBanco::TearDown();
    }

    // The screen shown and active, its messages' display recorded.
    void abrir(const QString& condicao)
    {
        ASSERT_TRUE(abrirTela());
        tela->show();
        QApplication::setActiveWindow(tela.get());
        tela->setMostrarMensagemRTTF(
            [this](const QString& arquivo, const QString& titulo) { mensagens.emplace_back(arquivo, titulo); });
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        condicoes.setListIndex(condicoes.findText(condicao));
    }
    QString texto(const char* nome) { return controle<QLineEdit>(nome).text(); }
    void digitar(const char* nome, const QString& valor) { controle<QLineEdit>(nome).setText(valor); }

    // A sale instructions file in the shared folder.
    QString instrucoes(const QString& relativo)
    {
        const QString arquivo = Vexo::ObBOSistema().ObVO().Ds_PathArquivos + QStringLiteral("/IVenda/") + relativo;
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 Abastecer somente diesel.}");
        return arquivo;
    }
    // A credit coupon not yet invoiced, counted in the open amounts.
    void cupomEmAberto(int numero, const QString& placa, int valor)
    {
        executarNoBanco({QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "Dt_Emissao, Tp_Venda, Cd_Cliente, Cd_Veiculo, Vl_TotalLiquido, Fl_Fechada, "
                                        "Dt_Fechamento) VALUES (1, 1, %1, %2, 12, 5, '%3', %4, 'N', %5)")
                             .arg(numero)
                             .arg(DialetoSql::date(Data::civil(QDate(2024, 3, 1))), placa)
                             .arg(valor)
                             .arg(DialetoSql::date(Data::zero()))});
    }
    static Caixa pergunta(const QString& texto, const QString& titulo)
    {
        return {texto, titulo, vbYesNo, vbInformation, vbDefaultButton2};
    }
    static Caixa limiteInsuficiente(const QString& disponivel)
    {
        return {QStringLiteral("Limite de credito insuficiente, valor disponivel ") + disponivel,
                QStringLiteral("Limite de credito insuficiente"), vbOKOnly, vbExclamation};
    }

    std::vector<std::pair<QString, QString>> mensagens;
};

// The plate's vehicle brings its owner; each registry message is asked until
// Yes; both instruction files are shown; the smaller limit left is the one
// the sale may reach, to the cent.
TEST_F(IdentificacaoDaVendaTest, VendaPorPlacaTomaODonoEOMenorLimite)
{
    executarNoBanco({QStringLiteral("UPDATE Cliente SET Vl_Limite = 1000, Nm_InfFreAba = ' PAGA NO DIA 5 ' "
                                    "WHERE Cd_Cliente = 5"),
                     QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                                    "Fl_AbastecerSomento1VezDia, Vl_Limite, Nm_InfFreAba, Nm_Marca, Nm_Cor, "
                                    "Nm_IdCliente) VALUES (1, 'ABC-1234', 5, 2, 0, 500, 'SO DIESEL', 'VOLVO', "
                                    "'AZUL', 'FROTA 7')")});
    cupomEmAberto(900, QStringLiteral("ABC-1234"), 350);
    cupomEmAberto(901, QStringLiteral("XYZ-9999"), 50);
    const QString doVeiculo = instrucoes(QStringLiteral("Veiculo/ABC-1234.rtf"));
    const QString doCliente = instrucoes(QStringLiteral("Cliente/5.rtf"));
    abrir(QStringLiteral("A CREDITO C/PLACA"));
    digitar("Cd_Veiculo", QStringLiteral("ABC1234"));
    EXPECT_EQ(texto("Cd_Veiculo"), QStringLiteral("ABC-1234"));

    const Caixa doVeiculoNoCadastro = pergunta(QStringLiteral("Mensagem no cadastro do veiculo:'SO DIESEL'. Continuar?"),
                                               QStringLiteral("Mensagem no cadastro do veiculo"));
    const Caixa doClienteNoCadastro = pergunta(QStringLiteral("Mensagem no cadastro do cliente:'PAGA NO DIA 5'. Continuar?"),
                                               QStringLiteral("Mensagem no cadastro do cliente"));
    caixas.esperar(doVeiculoNoCadastro, vbNo);
    caixas.esperar(doVeiculoNoCadastro, vbYes);
    caixas.esperar(doClienteNoCadastro, vbNo);
    caixas.esperar(doClienteNoCadastro, vbNo);
    caixas.esperar(doClienteNoCadastro, vbYes);
    tela->Cd_Veiculo_LostFocus();
    EXPECT_EQ(caixas.pendentes(), 0u);

    EXPECT_EQ(texto("Cd_Cliente"), QStringLiteral("5"));
    EXPECT_EQ(texto("Nm_IdCliente"), QStringLiteral("FROTA 7"));
    EXPECT_EQ(texto("Nm_Marca"), QStringLiteral("VOLVO"));
    EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("TRANSPORTES ALFA"));
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Cd_Cliente(), 5);
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Cd_Veiculo, QStringLiteral("ABC-1234"));
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Nm_IdCliente, QStringLiteral("FROTA 7"));
    const std::vector<std::pair<QString, QString>> mostradas{{doVeiculo, QStringLiteral("Mensagem do veículo")},
                                                              {doCliente, QStringLiteral("Mensagem do cliente")}};
    EXPECT_EQ(mensagens, mostradas);
    EXPECT_EQ(texto("Vl_LimCredRes"), QStringLiteral("150,00"));

    EXPECT_TRUE(tela->VerificarLimite(Currency::deInteiro(150)));
    EXPECT_EQ(texto("Cd_Veiculo"), QStringLiteral("ABC-1234"));
    caixas.esperar(limiteInsuficiente(QStringLiteral("150,00")), vbOK);
    EXPECT_FALSE(tela->VerificarLimite(Currency::deInteiro(150) + Currency::deTextoSql(QStringLiteral("0.01"))));
    EXPECT_EQ(texto("Cd_Veiculo"), QString());

    // Confirmed once per sale: the customer is not asked again.
    caixas.esperar(doVeiculoNoCadastro, vbYes);
    digitar("Cd_Veiculo", QStringLiteral("ABC-1234"));
    tela->Cd_Veiculo_LostFocus();
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The customer code as typed: what the field shows, the coupon takes and
// which instructions file is looked for.
TEST_F(IdentificacaoDaVendaTest, CodigoDoCliente)
{
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    const QString do42 = instrucoes(QStringLiteral("Cliente/42.rtf"));
    const struct {
        const char* nome;
        QString digitado;
        QString mostrado;
        int32_t doCupom;
        QString arquivo;
    } casos[] = {
        {"zerosAEsquerda", QStringLiteral("00042"), QStringLiteral("00042"), 42, do42},
        {"vazioMostraZeroEMantemOCupom", QString(), QStringLiteral("0"), 42, QString()},
        {"textoMostraZero", QStringLiteral("4a"), QStringLiteral("0"), 42, QString()},
        {"semClienteNaoEErro", QStringLiteral("99"), QStringLiteral("99"), 99, QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.clear();
        digitar("Cd_Cliente", caso.digitado);
        tela->Cd_Cliente_LostFocus();
        EXPECT_EQ(texto("Cd_Cliente"), caso.mostrado);
        EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Cd_Cliente(), caso.doCupom);
        const std::vector<std::pair<QString, QString>> esperadas =
            caso.arquivo.isEmpty() ? std::vector<std::pair<QString, QString>>{}
                                   : std::vector<std::pair<QString, QString>>{{caso.arquivo, QStringLiteral("Mensagem do cliente")}};
        EXPECT_EQ(mensagens, esperadas);
    }
}

// A code no customer has, right after the clearing, shows the record's
// defaults: no name, no extra field, no commitments.
TEST_F(IdentificacaoDaVendaTest, ClienteDesconhecidoAposALimpezaMostraOsPadroes)
{
    executarNoBanco({QStringLiteral("UPDATE Cliente SET Te_LblCampoExtraCF = 'Pedido', Fl_DigCampoExtraCF = 1 "
                                    "WHERE Cd_Cliente = 5")});
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    digitar("Cd_Cliente", QStringLiteral("5"));
    tela->Cd_Cliente_LostFocus();
    EXPECT_EQ(controle<QLabel>("LblCampoExtra").text(), QStringLiteral("Pedido"));
    EXPECT_FALSE(controle<TextBox>("Id_CampoExtraCF").Locked());

    tela->LimparIdentificacaoCliente();
    digitar("Cd_Cliente", QStringLiteral("77"));
    tela->Cd_Cliente_LostFocus();
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_EQ(texto("Nm_Pessoa"), QString());
    EXPECT_EQ(controle<QLabel>("LblCampoExtra").text(), QString());
    EXPECT_TRUE(controle<TextBox>("Id_CampoExtraCF").Locked());
    EXPECT_EQ(controle<ComboBox>("Id_Empenho").ListCount(), 0);
}

// The hyphen of a plate of three letters and four digits, and only of it;
// blanks around such a plate go with the hyphen, any other plate is kept as
// typed. The coupon takes the plate shown.
TEST_F(IdentificacaoDaVendaTest, HifenDaPlaca)
{
    abrir(QStringLiteral("A CREDITO C/PLACA"));
    const struct {
        QString digitada;
        QString mostrada;
    } casos[] = {
        {QStringLiteral("ABC1234"), QStringLiteral("ABC-1234")},
        {QStringLiteral("1234567"), QStringLiteral("1234567")},
        {QStringLiteral("ABCD123"), QStringLiteral("ABCD123")},
        {QStringLiteral("ABC-123"), QStringLiteral("ABC-123")},
        {QStringLiteral(" ABC1234"), QStringLiteral("ABC-1234")},
        {QStringLiteral("ABC1234 "), QStringLiteral("ABC-1234")},
        {QStringLiteral(" 1234567"), QStringLiteral(" 1234567")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitada.toStdString());
        digitar("Cd_Cliente", QStringLiteral("5"));
        digitar("Nm_Marca", QStringLiteral("VOLVO"));
        digitar("Cd_Veiculo", caso.digitada);
        EXPECT_EQ(texto("Cd_Veiculo"), caso.mostrada);
        EXPECT_EQ(texto("Nm_Marca"), QString());
        // A plate credit sale takes its customer from the next vehicle.
        EXPECT_EQ(texto("Cd_Cliente"), QStringLiteral("0"));
        tela->Cd_Veiculo_LostFocus();
        EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Cd_Veiculo, caso.mostrada);
    }
}

// A plate that would leave the instructions folder, or that holds a NUL
// (which would cut the name short where the system reads it), names no file.
TEST_F(IdentificacaoDaVendaTest, PlacaQueSaiDaPastaNaoProcuraArquivo)
{
    instrucoes(QStringLiteral("segredo.rtf"));
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    const QString pasta = Vexo::ObBOSistema().ObVO().Ds_PathArquivos;
    for (const QString& placa : {QStringLiteral("../segr"), QStringLiteral("..\\segr")}) {
        SCOPED_TRACE(placa.toStdString());
        EXPECT_EQ(InstrucoesDeVenda::doVeiculo(pasta, placa), QString());
        digitar("Cd_Veiculo", placa);
        tela->Cd_Veiculo_LostFocus();
    }
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(InstrucoesDeVenda::doVeiculo(pasta, QStringLiteral("ABC") + QChar(0) + QStringLiteral("X")), QString());
    EXPECT_TRUE(InstrucoesDeVenda::doVeiculo(pasta, QStringLiteral("ABC-1234"))
                    .endsWith(QStringLiteral("/IVenda/Veiculo/ABC-1234.rtf")));
}

// One lookup per change of the card number: the number's leading digits
// name the card; none, no customer; beyond 32 bits a failure that keeps the
// customer fields.
TEST_F(IdentificacaoDaVendaTest, NumeroDoCartao)
{
    abrir(QStringLiteral("A CREDITO C/CARTÃO"));
    auto& tipos = controle<ComboBox>("Cd_TipoCartao");
    ASSERT_EQ(tipos.ListCount(), 2);
    EXPECT_TRUE(controle<TextBox>("Cd_Cartao").Locked());
    tipos.setListIndex(1);
    EXPECT_FALSE(controle<TextBox>("Cd_Cartao").Locked());
    const struct {
        QString digitado;
        QString cliente;
        QString identificacao;
    } casos[] = {
        {QStringLiteral("12A"), QStringLiteral("5"), QStringLiteral("JOAO MOTORISTA")},
        {QStringLiteral("A12"), QStringLiteral("0"), QString()},
        {QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("JOAO MOTORISTA")},
        {QStringLiteral("1"), QStringLiteral("0"), QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        digitar("Cd_Cartao", caso.digitado);
        EXPECT_EQ(texto("Cd_Cliente"), caso.cliente);
        EXPECT_EQ(texto("Nm_IdCliente"), caso.identificacao);
        EXPECT_TRUE(tela->isEnabled());
    }
    digitar("Cd_Cartao", QStringLiteral("12"));
    const VOVendaCartaoPorCupomFiscal& venda = tela->mObBOCupomFiscal().ObBOVendaCartaoPorCupomFiscal().ObVO();
    EXPECT_EQ(venda.Cd_TipoCartao, 1);
    EXPECT_EQ(venda.Cd_Cartao, 12);
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Cd_Cliente(), 5);

    caixas.esperar({QStringLiteral("Estouro"), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}, vbOK);
    digitar("Cd_Cartao", QStringLiteral("99999999999"));
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(texto("Cd_Cliente"), QStringLiteral("5"));
    EXPECT_TRUE(tela->isEnabled());

    // While the automatic sale drives the screen the failure is dropped.
    tela->setIc_BaixaAutomaticaEmAndamento(true);
    digitar("Cd_Cartao", QStringLiteral("88888888888"));
    tela->setIc_BaixaAutomaticaEmAndamento(false);
    EXPECT_EQ(caixas.mostradas().size(), 1u);

    // Back to "SELECIONE ->": the number emptied, the customer with it, and locked.
    tipos.setListIndex(0);
    EXPECT_EQ(texto("Cd_Cartao"), QString());
    EXPECT_EQ(texto("Cd_Cliente"), QStringLiteral("0"));
    EXPECT_TRUE(controle<TextBox>("Cd_Cartao").Locked());
}

// Each step button opens the pages from its step to the seller's and puts
// the focus on the step's field.
TEST_F(IdentificacaoDaVendaTest, BotoesDosPassos)
{
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    const struct {
        const char* botao;
        bool abertas[5];
        const char* foco;
        int passo;
    } casos[] = {
        {"cmdIdentificarVendedor", {false, false, true, false, false}, "Cd_Vendedor", 2},
        {"cmdIdentificarCliente", {false, true, true, false, false}, "Cd_Cliente", 1},
        {"cmdIdentificarTipo", {true, true, true, false, false}, "Tp_Venda", 0},
    };
    controle<QWidget>("PicturePassos(3)").setEnabled(true);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.botao);
        controle<QPushButton>(caso.botao).click();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(controle<QWidget>(qPrintable(QStringLiteral("PicturePassos(%1)").arg(i))).isEnabled(),
                      caso.abertas[i])
                << i;
        EXPECT_EQ(QApplication::focusWidget(), &controle<QWidget>(caso.foco));
        EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), caso.passo);
    }
}

// The seller field proposes the cashier when it holds no code, and keeps
// any other.
TEST_F(IdentificacaoDaVendaTest, VendedorPropostoEOCaixa)
{
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    // The shift's cashier, as the login reads him.
    Vexo::ObBOCaixa()->ObVO().setCd_Funcionario(3);
    for (const QString& antes : {QStringLiteral("0"), QString(), QStringLiteral("abc"), QStringLiteral("8")}) {
        SCOPED_TRACE(antes.toStdString());
        controle<QWidget>("cmdIdentificarTipo").setFocus();
        digitar("Cd_Vendedor", antes);
        controle<QPushButton>("cmdIdentificarVendedor").click();
        const QString esperado = antes == QLatin1String("8") ? QStringLiteral("8") : QStringLiteral("3");
        EXPECT_EQ(texto("Cd_Vendedor"), esperado);
        EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Cd_Vendedor, esperado.toInt());
        // No employee has the code: no name.
        EXPECT_EQ(texto("Nm_Vendedor"), QString());
    }
}

// "+" registers a customer only for a settled sale.
TEST_F(IdentificacaoDaVendaTest, InclusaoRapidaSoNaVendaAcertada)
{
    abrir(QStringLiteral("A CREDITO C/PLACA"));
    digitar("Cd_Cliente", QStringLiteral("5"));
    caixas.esperar({QStringLiteral("Não é permitido inclusão de clientes para venda acertada"),
                    QStringLiteral("Operação não permitida"), vbOKOnly, vbInformation},
                   vbOK);
    controle<QPushButton>("cmdIncluirCliente").click();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(texto("Cd_Cliente"), QStringLiteral("5"));
}

// Clearing for the next sale empties the identification and asks the
// customer's message again.
TEST_F(IdentificacaoDaVendaTest, LimpezaDaIdentificacao)
{
    executarNoBanco({QStringLiteral("UPDATE Cliente SET Nm_InfFreAba = 'AVISO' WHERE Cd_Cliente = 5")});
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    const Caixa aviso = pergunta(QStringLiteral("Mensagem no cadastro do cliente:'AVISO'. Continuar?"),
                                 QStringLiteral("Mensagem no cadastro do cliente"));
    caixas.esperar(aviso, vbYes);
    digitar("Cd_Cliente", QStringLiteral("5"));
    tela->Cd_Cliente_LostFocus();
    for (auto [nome, valor] : {std::pair{"Cd_Veiculo", "ABC-1234"}, {"No_Hodometro", "1200"},
                               {"Nm_IdCliente", "FROTA"}, {"Id_CampoExtraCF", "PED 9"}, {"Cd_Vendedor", "8"}})
        digitar(nome, QString::fromUtf8(valor));
    tela->LimparIdentificacaoCliente();
    for (auto [nome, valor] : {std::pair{"Cd_Veiculo", ""}, {"No_Hodometro", ""}, {"Cd_Cliente", "0"},
                               {"Tx_Desconto", "0"}, {"Nm_IdCliente", ""}, {"Id_CampoExtraCF", ""},
                               {"Vl_LimCredRes", "0"}, {"Cd_Vendedor", ""}})
        EXPECT_EQ(texto(nome), QString::fromUtf8(valor)) << nome;
    const VOCupomFiscal& cupom = tela->mObBOCupomFiscal().ObVO();
    EXPECT_EQ(cupom.No_Km, 0);
    EXPECT_EQ(cupom.Cd_Vendedor, 0);
    EXPECT_EQ(cupom.Nm_IdCliente, QString());

    caixas.esperar(aviso, vbYes);
    digitar("Cd_Cliente", QStringLiteral("5"));
    tela->Cd_Cliente_LostFocus();
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// Cleared after a credit customer with a limit, as the screen is once his
// coupon is concluded: no one is identified, so no limit is read, and no
// refusal of the empty customer code is shown.
TEST_F(IdentificacaoDaVendaTest, LimpezaDepoisDoClienteComLimite)
{
    executarNoBanco({QStringLiteral("UPDATE Cliente SET Vl_Limite = 1000, Cd_Pag = 4 WHERE Cd_Cliente = 5")});
    abrir(QStringLiteral("A CREDITO C/PLACA"));
    digitar("Cd_Cliente", QStringLiteral("5"));
    tela->Cd_Cliente_LostFocus();
    ASSERT_EQ(texto("Vl_LimCredRes"), QStringLiteral("1.000,00"));
    // A message box here fails the test: none is expected.
    tela->LimparIdentificacaoCliente();
    EXPECT_EQ(texto("Cd_Cliente"), QStringLiteral("0"));
    EXPECT_EQ(texto("Vl_LimCredRes"), QStringLiteral("0"));
}

// The automatic sale gets a failure of the limit check as an error, with
// nothing shown.
TEST_F(IdentificacaoDaVendaTest, VendaAutomaticaRecebeAFalha)
{
    abrir(QStringLiteral("A CREDITO C/PLACA"));
    controle<ComboBox>("Tp_Venda").setCurrentIndex(-1);
    tela->setIc_BaixaAutomaticaEmAndamento(true);
    int32_t numero = 0;
    try {
        tela->VerificarLimite(Currency());
    } catch (const Erro& e) {
        numero = e.numero();
    }
    tela->setIc_BaixaAutomaticaEmAndamento(false);
    EXPECT_EQ(numero, 381);
    EXPECT_TRUE(caixas.mostradas().empty());
}

}  // namespace

namespace {

// A customer who buys through commitments is offered his open ones, each
// as its label and identifier trimmed; the one chosen goes on the coupon.
TEST_F(IdentificacaoDaVendaTest, EmpenhosAbertosDoCliente)
{
    executarNoBanco({QStringLiteral("UPDATE Cliente SET No_RestricaoDeVenda = 3 WHERE Cd_Cliente = 5"),
                     QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Situacao, "
                                    "Ds_IdentificadorEmpenhoNaVenda) VALUES (1, 5, ' 2024/77 ', 1, ' OBRA CENTRO ')"),
                     QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Situacao, "
                                    "Ds_IdentificadorEmpenhoNaVenda) VALUES (1, 5, '2024/12', 2, 'CONCLUIDO')")});
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    digitar("Cd_Cliente", QStringLiteral("5"));
    tela->Cd_Cliente_LostFocus();
    auto& empenhos = controle<ComboBox>("Id_Empenho");
    ASSERT_EQ(empenhos.ListCount(), 1);
    EXPECT_EQ(empenhos.List(0), QStringLiteral("OBRA CENTRO - 2024/77"));
    EXPECT_EQ(empenhos.ItemData(0), 0);
    EXPECT_TRUE(empenhos.isEnabled());
    EXPECT_EQ(empenhos.ListIndex(), -1);
    empenhos.setListIndex(0);
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Id_Empenho, QStringLiteral("2024/77"));

    // Another customer's sale is not by commitment: the list is emptied.
    tela->LimparIdentificacaoCliente();
    EXPECT_EQ(empenhos.ListCount(), 0);
}

// More open commitments than a 16-bit position holds: each entry keeps its
// row's position.
TEST_F(IdentificacaoDaVendaTest, EmpenhosAlemDe32767)
{
    executarNoBanco({QStringLiteral("UPDATE Cliente SET No_RestricaoDeVenda = 3 WHERE Cd_Cliente = 5"),
                     QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32769) "
                                    "INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Situacao, "
                                    "Ds_IdentificadorEmpenhoNaVenda) SELECT 1, 5, CAST(i AS VARCHAR(10)), 1, 'OBRA' "
                                    "FROM n")});
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    digitar("Cd_Cliente", QStringLiteral("5"));
    tela->Cd_Cliente_LostFocus();
    const auto& empenhos = controle<ComboBox>("Id_Empenho");
    ASSERT_EQ(empenhos.ListCount(), 32769);
    for (int i = 0; i < empenhos.ListCount(); ++i)
        ASSERT_EQ(empenhos.ItemData(i), i);
    EXPECT_TRUE(empenhos.isEnabled());
    EXPECT_TRUE(caixas.mostradas().empty());
}

}  // namespace

namespace {

// A new sale starts on the step the company chose: its page in front, the
// steps before it closed.
TEST_F(IdentificacaoDaVendaTest, PrimeiroPassoDaVenda)
{
    const struct {
        int tipoTela;
        int passo;
        bool abertas[3];
    } casos[] = {
        {1, 0, {true, true, true}},
        {2, 1, {false, true, true}},
        {3, 2, {false, false, true}},
        {0, 0, {true, true, true}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipoTela);
        executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET No_TipoTelaInicialDeVendas = %1").arg(caso.tipoTela)});
        iniciarModulo();
        ASSERT_TRUE(abrirTela());
        EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), caso.passo);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(controle<QWidget>(qPrintable(QStringLiteral("PicturePassos(%1)").arg(i))).isEnabled(),
                      caso.abertas[i])
                << i;
    }
}

// The odometer typed goes on the coupon as each digit comes; a letter
// leaves the number before it; emptied, none.
TEST_F(IdentificacaoDaVendaTest, HodometroNoCupom)
{
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    const struct {
        QString digitado;
        int32_t noCupom;
    } casos[] = {
        {QStringLiteral("12"), 12},
        {QStringLiteral("12a"), 12},
        {QStringLiteral(" 1500 "), 1500},
        {QString(), 0},
        {QStringLiteral("2,5"), 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        digitar("No_Hodometro", caso.digitado);
        EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().No_Km, caso.noCupom);
        EXPECT_EQ(texto("No_Hodometro"), caso.digitado);
    }
    EXPECT_TRUE(caixas.mostradas().empty());
}

}  // namespace

namespace {

// "+" in the customer code of a settled sale: the quick customer form; left
// without saving, the sale's customer is identified as 0.
TEST_F(IdentificacaoDaVendaTest, InclusaoRapidaNaVendaAcertada)
{
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    digitar("Cd_Cliente", QStringLiteral("5"));
    tela->Cd_Cliente_LostFocus();
    tela->cmdIdentificarCliente_Click();
    ASSERT_EQ(QApplication::focusWidget(), &controle<QWidget>("Cd_Cliente"));
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("Cliente"), [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click();
    });
    QTest::keyClick(&controle<QWidget>("Cd_Cliente"), '+');
    QApplication::processEvents();
    EXPECT_EQ(executor.executados(), QStringList{QStringLiteral("Cliente")});
    EXPECT_EQ(texto("Cd_Cliente"), QStringLiteral("0"));
    EXPECT_NE(QApplication::focusWidget(), &controle<QWidget>("Cd_Cliente"));
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Cd_Cliente(), 0);
}

}  // namespace

namespace {

// A coupon opened with a plate no vehicle has registers the vehicle with
// the automatic mark; a registered plate is left as it is.
TEST_F(IdentificacaoDaVendaTest, PlacaNovaCadastradaAoAbrirOCupom)
{
    executarNoBanco({QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                                    "Fl_AbastecerSomento1VezDia, Nm_Marca) VALUES (1, 'ABC-1234', 5, 2, 0, 'VOLVO')")});
    const struct {
        QString placa;
        QString marca;
        int situacao;
    } casos[] = {
        {QStringLiteral("XYZ-0001"), QStringLiteral("-"), 3},
        {QStringLiteral("ABC-1234"), QStringLiteral("VOLVO"), 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.placa.toStdString());
        abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
        digitar("Cd_Veiculo", caso.placa);
        tela->Cd_Veiculo_LostFocus();
        ASSERT_TRUE(tela->AbrirCupom());
        EXPECT_EQ(tela->AndamentoCupom(), 1);
        const QString onde = QStringLiteral(" FROM Veiculo WHERE Cd_Veiculo = '%1'").arg(caso.placa);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*)") + onde).paraLong(), 1);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Nm_Marca") + onde).paraString(), caso.marca);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT No_SituacaoCredito") + onde).paraLong(), caso.situacao);
        tela->CancelarCupom(true);
    }
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Ds_SituacaoCredito FROM Veiculo WHERE Cd_Veiculo = 'XYZ-0001'"))
                  .paraString(),
              QStringLiteral("INCLUSÃO AUTOMÁTICA P/EMISSÃO DE CUPOM ACERTADO"));
}

}  // namespace

namespace {

// The fields each sale condition lays out: the card's for a card sale,
// with the customer taken from it; the plate's otherwise; the customer
// typed unless the plate's vehicle brings him and the user may not
// register vehicles.
TEST_F(IdentificacaoDaVendaTest, CamposPelaCondicaoDeVenda)
{
    const struct {
        const char* condicao;
        bool podeCadastrarVeiculo;
        bool cartao;
        bool placa;
        bool clienteLivre;
    } casos[] = {
        {"A CREDITO C/CARTÃO", true, true, true, false},
        {"A CREDITO C/PLACA", true, false, true, true},
        {"A CREDITO C/PLACA", false, false, true, false},
        {"ACERTADA(S/EMISSÃO N.F.", false, false, true, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.condicao) + (caso.podeCadastrarVeiculo ? " com direito" : " sem direito"));
        Vexo::ObBOUsuario().ObVO().FlCVeiculos_I = caso.podeCadastrarVeiculo ? Fl_OpcaoPermitida : Fl_OpcaoProibida;
        abrir(QString::fromUtf8(caso.condicao));
        for (const char* nome : {"Cd_TipoCartao", "Cd_Cartao", "LblCd_Cartao"})
            EXPECT_EQ(controle<QWidget>(nome).isVisibleTo(tela.get()), caso.cartao) << nome;
        EXPECT_EQ(controle<QWidget>("Shape2").isVisibleTo(tela.get()), !caso.cartao);
        EXPECT_EQ(controle<QWidget>("Cd_Veiculo").isVisibleTo(tela.get()), caso.placa);
        for (const char* nome : {"Cd_Cliente", "Nm_IdCliente"})
            EXPECT_EQ(controle<TextBox>(nome).Locked(), !caso.clienteLivre) << nome;
        EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Tp_Venda,
                  controle<ComboBox>("Tp_Venda").ItemData(controle<ComboBox>("Tp_Venda").ListIndex()));
    }
}

}  // namespace

namespace {

// The credit check, the button made visible: by plate, its owner and both
// limits; the refusal of the rules through the screen's error path.
TEST_F(IdentificacaoDaVendaTest, VerificacaoDeCredito)
{
    executarNoBanco({QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (6, 'JOSE AVULSO', "
                                    "'12345678909')"),
                     QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Fl_CupomAssinado, Cd_Pag, "
                                    "No_SituacaoCredito, Vl_Limite) VALUES (1, 6, 0, 0, 2, 0)"),
                     QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                                    "Fl_AbastecerSomento1VezDia, Nm_Marca) VALUES (1, 'DEF-5678', 6, 2, 0, 'FIAT')")});
    const Caixa naoLiberado{QStringLiteral("Veículo não cadastrado"), QStringLiteral("Não liberado"), vbOKOnly,
                            vbInformation};
    const auto liberada = [](const char* texto) {
        return Caixa{QString::fromUtf8(texto), QStringLiteral("Venda liberada"), vbOKOnly, vbInformation};
    };
    const auto recusa = [](const char* texto) {
        return Caixa{QString::fromUtf8(texto), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical};
    };
    const struct {
        const char* caso;
        const char* condicao;
        const char* placa;
        int limiteDoCliente;
        int limiteDoVeiculo;
        std::vector<Caixa> caixas;
        int situacaoDoVeiculo = 2;
        int prazoDoCliente = 4;
    } casos[] = {
        {"sem placa", "A CREDITO C/PLACA", "", 1000, 500, {}},
        {"placa sem veiculo", "A CREDITO C/PLACA", "XYZ9999", 1000, 500, {naoLiberado}},
        {"cliente sem cupom assinado", "A CREDITO C/PLACA", "DEF5678", 1000, 500, {naoLiberado}},
        {"o menor dos limites", "A CREDITO C/PLACA", "ABC1234", 1000, 500,
         {liberada("Venda liberada, limite disponivel:150,00")}},
        {"so o limite do cliente", "A CREDITO C/PLACA", "ABC1234", 1000, 0,
         {liberada("Venda liberada, limite disponivel:650,00")}},
        {"sem limites", "A CREDITO C/PLACA", "ABC1234", 0, 0, {liberada("Venda liberada")}},
        {"acertada nao calcula o limite", "ACERTADA(S/EMISSÃO N.F.", "ABC1234", 1000, 0,
         {liberada("Venda liberada, limite disponivel:0,00")}},
        {"veiculo bloqueado", "A CREDITO C/PLACA", "ABC1234", 0, 0,
         {recusa("Venda nao liberado ao veiculo:Venda bloqueada para veiculo.")}, 3},
        {"cliente sem prazo", "A CREDITO C/PLACA", "ABC1234", 0, 0,
         {recusa("Venda nao liberado ao cliente, não definido a forma de pagamento.")}, 2, 0},
    };
    cupomEmAberto(900, QStringLiteral("ABC-1234"), 350);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executarNoBanco({QStringLiteral("DELETE FROM Veiculo WHERE Cd_Veiculo = 'ABC-1234'"),
                         QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, "
                                        "No_SituacaoCredito, Fl_AbastecerSomento1VezDia, Vl_Limite, Nm_Marca) "
                                        "VALUES (1, 'ABC-1234', 5, %1, 0, %2, 'VOLVO')")
                             .arg(c.situacaoDoVeiculo)
                             .arg(c.limiteDoVeiculo),
                         QStringLiteral("UPDATE Cliente SET Vl_Limite = %1, Cd_Pag = %2 WHERE Cd_Cliente = 5")
                             .arg(c.limiteDoCliente)
                             .arg(c.prazoDoCliente)});
        abrir(QString::fromUtf8(c.condicao));
        digitar("Cd_Veiculo", QString::fromLatin1(c.placa));
        const auto antes = std::ssize(caixas.mostradas());
        for (const Caixa& caixa : c.caixas)
            caixas.esperar(caixa, vbOK);
        auto& botao = controle<QPushButton>("CmdVerificarCredito");
        botao.setVisible(true);
        QTest::mouseClick(&botao, Qt::LeftButton);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(std::vector<Caixa>(caixas.mostradas().begin() + antes, caixas.mostradas().end()), c.caixas);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM Veiculo")).paraLong(), 2);
    }
}

}  // namespace

namespace {

// The vehicle of the sale, whose insert lets another station register the
// same plate first, on its own connection, after this one found none.
class VeiculoDisputado : public BOVeiculo {
public:
    explicit VeiculoDisputado(std::function<void()> outraEstacao) : m_outraEstacao(std::move(outraEstacao)) {}

    void Incluir() override
    {
        if (auto outra = std::exchange(m_outraEstacao, nullptr))
            outra();
        BOVeiculo::Incluir();
    }
    bool disputou() const { return !m_outraEstacao; }

private:
    std::function<void()> m_outraEstacao;
};

// The same unknown plate opening coupons on two stations at once, each its
// own module state, connection, printer and sale screen on one database:
// the other station registers the plate after this one found none and
// before this one inserts it. One vehicle row; both coupons open, carry the
// plate and sell.
TEST_F(IdentificacaoDaVendaTest, MesmaPlacaNovaEmDuasEstacoes)
{
    const QString serie = QStringLiteral("BE0000SIM000002");
    // No seller's commission: the items sold need no product group.
    executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Ic_EmpresaPagaComissao = 0"),
                     QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, No_Serie, "
                                    "No_SerieCriptografadaBLOWFISH, Cd_ModeloECF) VALUES (1, 2, '%1', '%2', 4)")
                         .arg(serie, sistema.Encriptar(const_cast<QString&>(serie)))});
    iniciarModulo();
    SimuladorECF ecfDaOutra{pasta.caminho(QStringLiteral("ecf2")), driveC};
    ecfDaOutra.alterar([&](EstadoECF& e) {
        e.serie = serie;
        e.caixa = 2;
    });
    Vexo::EstadoGuardado estadoDaOutra;
    BibliotecaECF* impressoraGuardada = &ecfDaOutra;
    std::unique_ptr<CupomFiscal> telaDaOutra;
    const auto trocarDeEstacao = [&] {
        estadoDaOutra.trocar();
        impressoraGuardada = BibliotecaECF::instalar(impressoraGuardada);
        std::swap(tela, telaDaOutra);
    };
    const auto naOutraEstacao = [&](const std::function<void()>& passos) {
        trocarDeEstacao();
        try {
            passos();
        } catch (...) {
            trocarDeEstacao();
            throw;
        }
        trocarDeEstacao();
    };
    const auto identificarPlaca = [this] {
        digitar("Cd_Veiculo", QStringLiteral("XYZ0001"));
        tela->Cd_Veiculo_LostFocus();
    };
    naOutraEstacao([&] {
        iniciarModulo();
        abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
        identificarPlaca();
    });
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    auto veiculo = std::make_shared<VeiculoDisputado>([&] {
        naOutraEstacao([&] {
            ASSERT_TRUE(tela->AbrirCupom());
            venderItem(1, 40);
        });
    });
    tela->mObBOCupomFiscal().setObBOVeiculo(veiculo);
    identificarPlaca();
    ASSERT_TRUE(tela->AbrirCupom());
    EXPECT_TRUE(veiculo->disputou());
    venderItem(1, 30);

    EXPECT_EQ(tela->AndamentoCupom(), 1);
    naOutraEstacao([&] { EXPECT_EQ(tela->AndamentoCupom(), 1); });
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM Veiculo")).paraLong(), 1);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT No_SituacaoCredito FROM Veiculo WHERE Cd_Veiculo = 'XYZ-0001'"))
                  .paraLong(),
              3);
    for (const auto& [impressora, valor] : {std::pair{1, 30}, {2, 40}}) {
        SCOPED_TRACE(impressora);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE No_Impressora = %1 AND "
                                            "Cd_Veiculo = 'XYZ-0001'")
                                 .arg(impressora))
                      .paraLong(),
                  1);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE No_Impressora = %1 AND "
                                            "Vl_UnitVenda = %2")
                                 .arg(impressora)
                                 .arg(valor))
                      .paraLong(),
                  1);
    }
    EXPECT_EQ(caixas.pendentes(), 0u);
    naOutraEstacao([&] { tela.reset(); });
}

}  // namespace

namespace {

// "?" in the customer and seller codes: the company's search, a row chosen
// fills the code, its name and the coupon and moves on; a search left with
// Esc leaves the field empty and the sale as it was.
TEST_F(IdentificacaoDaVendaTest, BuscaDoClienteEDoVendedor)
{
    executarNoBanco({QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (8, 'MARIA VENDEDORA')"),
                     QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, 8)")});
    BuilderBusca::instancia().setObBOSistema(&Vexo::ObBOSistema());
    BuilderBusca::instancia().setObGravador(&Vexo::gravador());
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    const VOCupomFiscal& cupom = tela->mObBOCupomFiscal().ObVO();
    const auto doCliente = [&] { return cupom.Cd_Cliente(); };
    const auto doVendedor = [&] { return cupom.Cd_Vendedor; };
    const struct {
        const char* campo;
        const char* passo;
        QString escolhido;  // empty: left with Esc
        const char* nome;
        QString mostrado;
        std::function<int32_t()> doCupom;
        int32_t noCupom;
    } casos[] = {
        {"Cd_Cliente", "cmdIdentificarCliente", QStringLiteral("5"), "Nm_Pessoa", QStringLiteral("TRANSPORTES ALFA"),
         doCliente, 5},
        {"Cd_Cliente", "cmdIdentificarCliente", QString(), "Nm_Pessoa", QStringLiteral("TRANSPORTES ALFA"), doCliente,
         5},
        {"Cd_Vendedor", "cmdIdentificarVendedor", QStringLiteral("8"), "Nm_Vendedor", QStringLiteral("MARIA VENDEDORA"),
         doVendedor, 8},
        {"Cd_Vendedor", "cmdIdentificarVendedor", QString(), "Nm_Vendedor", QString(), doVendedor, 0},
    };
    teste::ExecutorModalRoteirizado modais;
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + " " + caso.escolhido.toStdString());
        // The screen is active again once the search window is gone.
        QApplication::setActiveWindow(tela.get());
        controle<QPushButton>(caso.passo).click();
        QWidget& campo = controle<QWidget>(caso.campo);
        ASSERT_EQ(QApplication::focusWidget(), &campo);
        modais.esperar(QStringLiteral("BuscaGenerica"), [&caso](QDialog& d) {
            auto& busca = static_cast<BuscaGenerica&>(d);
            FlexGrid& grade = *busca.controle<FlexGrid>("Grid");
            if (caso.escolhido.isEmpty()) {
                QTest::keyClick(&grade, Qt::Key_Escape);
                return;
            }
            busca.cmdPesquisar_Click();
            for (int linha = 1; linha < grade.Rows(); ++linha)
                if (grade.TextMatrix(linha, 1) == caso.escolhido)
                    grade.setRow(linha);
            grade.setFocus();
            QTest::keyClick(&grade, Qt::Key_Return);
        });
        QTest::keyClick(&campo, '?');
        QApplication::processEvents();
        EXPECT_EQ(texto(caso.campo), caso.escolhido);
        EXPECT_EQ(texto(caso.nome), caso.mostrado);
        EXPECT_EQ(caso.doCupom(), caso.noCupom);
        EXPECT_EQ(tela->focusWidget() == &campo, caso.escolhido.isEmpty());
    }
    EXPECT_EQ(modais.executados().size(), 4);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The layout each condition leaves, in the order a cashier may choose them
// at a station that sells no fuel, by a user who may not register vehicles:
// the requisition keeps the layout before it; the card's shows the plate
// with its label; the customer fields leave the tab order when locked and
// come back when free.
TEST_F(IdentificacaoDaVendaTest, LeiauteDeixadoPorCadaCondicao)
{
    Vexo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis = false;
    Vexo::ObBOUsuario().ObVO().FlCVeiculos_I = Fl_OpcaoProibida;
    abrir(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
    const struct {
        const char* condicao;
        bool cartao;
        bool placa;
        bool clienteLivre;
        int32_t noCupom;
    } passos[] = {
        {"ACERTADA(S/EMISSÃO N.F.", false, false, true, 21},
        {"A CREDITO C/CARTÃO", true, true, false, 11},
        {"A CREDITO C/REQUISIÇÃO", true, true, false, 13},
        {"A CREDITO C/PLACA", false, true, false, 12},
        {"A CREDITO C/REQUISIÇÃO", false, true, false, 13},
        {"ACERTADA(S/EMISSÃO N.F.", false, false, true, 21},
        {"A CREDITO C/REQUISIÇÃO", false, false, true, 13},
    };
    auto& condicoes = controle<ComboBox>("Tp_Venda");
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.condicao);
        condicoes.setListIndex(condicoes.findText(QString::fromUtf8(passo.condicao)));
        for (const char* nome : {"Cd_TipoCartao", "LblCd_Cartao", "Cd_Cartao"})
            EXPECT_EQ(controle<QWidget>(nome).isVisibleTo(tela.get()), passo.cartao) << nome;
        for (const char* nome : {"LblCd_Veiculo", "Cd_Veiculo", "No_Hodometro"})
            EXPECT_EQ(controle<QWidget>(nome).isVisibleTo(tela.get()), passo.placa) << nome;
        for (const char* nome : {"Cd_Cliente", "Nm_IdCliente"}) {
            EXPECT_EQ(controle<TextBox>(nome).Locked(), !passo.clienteLivre) << nome;
            EXPECT_EQ(controle<QWidget>(nome).focusPolicy(), passo.clienteLivre ? Qt::StrongFocus : Qt::NoFocus)
                << nome;
        }
        EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Tp_Venda, passo.noCupom);
    }
}

// With no card type registered the list is empty and the number open; a
// number typed names no card: the customer fields emptied, nothing shown.
TEST_F(IdentificacaoDaVendaTest, SemTiposDeCartao)
{
    executarNoBanco({QStringLiteral("DELETE FROM Cartao"), QStringLiteral("DELETE FROM TipoCartao")});
    abrir(QStringLiteral("A CREDITO C/CARTÃO"));
    EXPECT_EQ(controle<ComboBox>("Cd_TipoCartao").ListCount(), 0);
    EXPECT_FALSE(controle<TextBox>("Cd_Cartao").Locked());
    digitar("Cd_Cliente", QStringLiteral("5"));
    digitar("Nm_IdCliente", QStringLiteral("FROTA 7"));
    digitar("Cd_Cartao", QStringLiteral("12"));
    EXPECT_EQ(texto("Cd_Cliente"), QStringLiteral("0"));
    EXPECT_EQ(texto("Nm_IdCliente"), QString());
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Nm_IdCliente, QString());
    EXPECT_EQ(tela->mObBOCupomFiscal().ObBOVendaCartaoPorCupomFiscal().ObVO().Cd_Cartao, 0);
    EXPECT_TRUE(tela->isEnabled());
    EXPECT_TRUE(caixas.mostradas().empty());
}

}  // namespace

namespace {

// A plate typed, the focus still on it, and the coupon opened: the opening
// identifies the plate itself, and opens with the vehicle and its owner.
TEST_F(IdentificacaoDaVendaTest, PlacaDigitadaEIdentificadaAoAbrirOCupom)
{
    executarNoBanco({QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                                    "Fl_AbastecerSomento1VezDia, Vl_Limite, Nm_Marca, Nm_Cor, Nm_IdCliente) VALUES "
                                    "(1, 'ABC-1234', 5, 2, 0, 0, 'VOLVO', 'AZUL', 'FROTA 7')"),
                     QStringLiteral("UPDATE Cliente SET Cd_Pag = 4 WHERE Cd_Cliente = 5")});
    abrir(QStringLiteral("A CREDITO C/PLACA"));
    controle<QWidget>("Cd_Veiculo").setFocus();
    teste::DigitacaoNoFoco::digitar(QStringLiteral("ABC1234"));
    ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Veiculo"));
    EXPECT_TRUE(tela->mObBOCupomFiscal().ObVO().Cd_Veiculo.isEmpty()) << "not yet identified";
    EXPECT_TRUE(tela->AbrirCupom());
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Cd_Veiculo, QStringLiteral("ABC-1234"));
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Cd_Cliente(), 5);
    EXPECT_EQ(texto("Cd_Cliente"), QStringLiteral("5"));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// A company that starts its sales on the items: the items page alone open
// and in front, "&Vender" with the focus; a card sale without its number
// says so, with the focus on the number.
TEST_F(IdentificacaoDaVendaTest, PrimeiroPassoNosItens)
{
    executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET No_TipoTelaInicialDeVendas = 4, Fl_PerTpVenda11 = 0")});
    iniciarModulo();
    ASSERT_TRUE(abrirTela());
    tela->show();
    QApplication::setActiveWindow(tela.get());
    EXPECT_EQ(controle<QTabWidget>("SSTabPassos").currentIndex(), 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(controle<QWidget>(qPrintable(QStringLiteral("PicturePassos(%1)").arg(i))).isEnabled(), i == 3) << i;

    executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda11 = 1")});
    iniciarModulo();
    caixas.esperar({QStringLiteral("Informe o número do cartão"), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    ASSERT_TRUE(abrirTela());
    tela->show();
    QApplication::setActiveWindow(tela.get());
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Cartao"));
}

}  // namespace

namespace {

using teste::DigitacaoNoFoco;

// One key struck, or characters typed one by one, into the widget with the
// focus; then the widget that has the focus and what some fields show.
struct PassoDigitado {
    QString texto;
    Qt::Key tecla = Qt::Key_unknown;
    Qt::KeyboardModifiers modificadores = Qt::NoModifier;
    const char* foco = nullptr;
    std::vector<std::pair<const char*, QString>> mostrado = {};
};

struct CaminhoDigitado {
    const char* nome;
    const char* condicao;
    std::vector<PassoDigitado> passos;
};

PassoDigitado enter(const char* foco, std::vector<std::pair<const char*, QString>> mostrado = {})
{
    return {{}, Qt::Key_Return, Qt::NoModifier, foco, std::move(mostrado)};
}

PassoDigitado atalho(Qt::Key letra, const char* foco)
{
    return {{}, letra, Qt::AltModifier, foco};
}

PassoDigitado digitado(const char* texto, const char* foco, std::vector<std::pair<const char*, QString>> mostrado)
{
    return {QString::fromUtf8(texto), Qt::Key_unknown, Qt::NoModifier, foco, std::move(mostrado)};
}

class CaminhosDigitadosTest : public IdentificacaoDaVendaTest,
                              public testing::WithParamInterface<CaminhoDigitado> {
protected:
    QString mostrado(const char* nome)
    {
        QWidget& w = controle<QWidget>(nome);
        if (auto* combo = qobject_cast<QComboBox*>(&w))
            return combo->currentText();
        return qobject_cast<QLineEdit*>(&w)->text();
    }
};

// The sale's steps walked from the keyboard as a cashier walks them, each
// key into the widget with the focus: the card number typed digit by digit
// finds its customer, the customer's code brings the name, Enter on
// "&Vender" opens the coupon, the item's fields lead to its ">". The item
// and the payment concluded from the keyboard are in their own tests.
TEST_P(CaminhosDigitadosTest, CadaTeclaNoCampoComOFoco)
{
    const CaminhoDigitado& caminho = GetParam();
    executarNoBanco({QStringLiteral("UPDATE Cliente SET Cd_Pag = 4 WHERE Cd_Cliente = 5")});
    abrir(QString::fromUtf8(caminho.condicao));
    controle<QWidget>("Tp_Venda").setFocus();
    int numero = 0;
    for (const PassoDigitado& passo : caminho.passos) {
        SCOPED_TRACE(testing::Message() << "passo " << ++numero << " '" << passo.texto.toStdString() << "'");
        if (passo.texto.isEmpty())
            DigitacaoNoFoco::teclar(passo.tecla, passo.modificadores);
        else
            DigitacaoNoFoco::digitar(passo.texto);
        if (passo.modificadores & Qt::AltModifier)
            QTest::qWait(150);  // a button's access key presses it a moment later, as a click shows
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(passo.foco));
        for (const auto& [campo, texto] : passo.mostrado)
            EXPECT_EQ(mostrado(campo), texto) << campo;
    }
    EXPECT_EQ(caixas.pendentes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Passos, CaminhosDigitadosTest,
    testing::Values(
        CaminhoDigitado{"cartao",
                        "A CREDITO C/CARTÃO",
                        {enter("Cd_Veiculo"), enter("No_Hodometro"), enter("Cd_TipoCartao"),
                         {{}, Qt::Key_Down, Qt::NoModifier, "Cd_TipoCartao", {{"Cd_TipoCartao", QStringLiteral("FROTA")}}},
                         enter("Cd_Cartao"),
                         digitado("1", "Cd_Cartao", {{"Cd_Cartao", "1"}, {"Cd_Cliente", "0"}}),
                         digitado("2", "Cd_Cartao",
                                  {{"Cd_Cartao", "12"}, {"Cd_Cliente", "5"}, {"Nm_IdCliente", "JOAO MOTORISTA"}}),
                         enter("cmdVenderItens"), enter("Tp_NaturezaProduto")}},
        CaminhoDigitado{"cliente",
                        "ACERTADA(S/EMISSÃO N.F.",
                        {atalho(Qt::Key_C, "Cd_Cliente"), digitado("5", "Cd_Cliente", {{"Cd_Cliente", "5"}}),
                         enter("Nm_IdCliente", {{"Nm_Pessoa", QStringLiteral("TRANSPORTES ALFA")}}),
                         enter("cmdVenderItens"), enter("Tp_NaturezaProduto")}},
        CaminhoDigitado{"vendedor",
                        "ACERTADA(S/EMISSÃO N.F.",
                        {atalho(Qt::Key_D, "Cd_Vendedor")}},
        CaminhoDigitado{"item",
                        "ACERTADA(S/EMISSÃO N.F.",
                        {atalho(Qt::Key_C, "Cd_Cliente"), digitado("5", "Cd_Cliente", {}), enter("Nm_IdCliente"),
                         enter("cmdVenderItens"), enter("Tp_NaturezaProduto"),
                         digitado("P", "Tp_NaturezaProduto", {{"Tp_NaturezaProduto", "PRODUTO"}}),
                         enter("Cd_Produto"), digitado("1", "Cd_Produto", {{"Cd_Produto", "1"}}),
                         enter("Cd_PonVen", {{"Cd_PonVen", "PISTA"}}), enter("cmdConcluir(3)")}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
