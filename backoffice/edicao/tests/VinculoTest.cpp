#include "CheckBox.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "Data.h"
#include "DigitacaoNoFoco.h"
#include "ErroLancado.h"
#include "FacadeForm.h"
#include "FlexGrid.h"
#include "MaskEdBox.h"
#include "OptionButton.h"
#include "ScreenBinding.h"
#include "LegendaDoControle.h"
#include "ScreenControls.h"
#include "TelaDeTeste.h"
#include "TextBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace {

using teste::DigitacaoNoFoco;

class Vinculo : public EdicaoNaJanela {
protected:
    void SetUp() override
    {
        EdicaoNaJanela::SetUp();
        DireitosDeEdicao d;
        d.Ic_PermitirAlteracao = d.Ic_PermitirInclusao = d.Ic_PermitirConsulta = true;
        tela = &abrir(d);
    }

    template <class T>
    T& c(const char* nome)
    {
        T* w = tela->controle<T>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return *w;
    }

    // The user clicks into the field and types.
    void digitarEm(QWidget& campo, const QString& texto)
    {
        QTest::mouseClick(&campo, Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_EQ(QApplication::focusWidget(), campo.focusProxy() ? campo.focusProxy() : &campo);
        DigitacaoNoFoco::digitar(texto);
    }

    void mostrar() { FacadeForm::TransferirBOParaForm(*tela, tela->bo); }
    void ler() { FacadeForm::TransferirFormParaBO(*tela, tela->bo); }
    VOEdicaoTeste& vo() { return tela->bo.ObVO(); }

    TelaDeTeste* tela = nullptr;
};

QDateTime em(int dia, int mes, int ano, int hora = 0, int minuto = 0)
{
    return Data::civil(QDate(ano, mes, dia), QTime(hora, minuto));
}

// Money by the screens' format, other numbers as their plain text; dates by
// their box's mask, the zero date as the empty box.
TEST_F(Vinculo, ValoresDoRegistroAparecemNosFormatosDaTela)
{
    struct Caso {
        Currency valor;
        double quantidade;
        QDateTime data;
        QString valorNaTela, quantidadeNaTela, dataNaTela, dataHoraNaTela;
    };
    const Caso casos[] = {
        {Currency::deDouble(0.5), 0.5, Data::zero(), "0,50", "0,5", "  /  /    ", "  /  /       :  "},
        {Currency::deDouble(12.3456), 12.3456, em(5, 3, 2024, 14, 7), "12,3456", "12,3456", "05/03/2024",
         "05/03/2024 14:07"},
        {Currency::deDouble(1234.5), 1234.5, em(31, 12, 1999, 23, 59), "1.234,50", "1234,5", "31/12/1999",
         "31/12/1999 23:59"},
        {Currency::deDouble(1234567.125), 1234567.0, em(1, 1, 2000), "1.234.567,125", "1234567", "01/01/2000",
         "01/01/2000 00:00"},
    };
    for (const Caso& caso : casos) {
        vo().Vl_Valor = caso.valor;
        vo().Qt_Quantidade = caso.quantidade;
        vo().Dt_Movimento = caso.data;
        vo().Dt_Hora = caso.data;
        mostrar();
        EXPECT_EQ(c<TextBox>("Vl_Valor").Text(), caso.valorNaTela);
        EXPECT_EQ(c<TextBox>("Qt_Quantidade").Text(), caso.quantidadeNaTela);
        EXPECT_EQ(c<MaskEdBox>("Dt_Movimento").Text(), caso.dataNaTela);
        EXPECT_EQ(c<MaskEdBox>("Dt_Hora").Text(), caso.dataHoraNaTela);
    }
}

// What the user typed goes into the record converted the pt-BR way; what
// does not convert leaves the property at the value it had (the default
// after a reset).
TEST_F(Vinculo, DigitadoEntraNoRegistroConvertidoOuDeixaOValor)
{
    edicao->mnuEdicaoAlterar_Click();
    struct Caso {
        const char* campo;
        QString digitado;
        QString propriedade;
        Variant esperado;
    };
    const Caso casos[] = {
        {"Vl_Valor", "1234,5", "Vl_Valor", Currency::deDouble(1234.5)},
        {"Vl_Valor", "1.5", "Vl_Valor", Currency::deDouble(1.5)},
        {"Qt_Quantidade", "", "Qt_Quantidade", 7.0},
        {"Dt_Movimento", "05032024", "Dt_Movimento", em(5, 3, 2024)},
        {"Dt_Movimento", "", "Dt_Movimento", em(9, 9, 2009)},
        {"Dt_Hora", "050320241407", "Dt_Hora", em(5, 3, 2024, 14, 7)},
        {"Nm_Registro", "", "Nm_Registro", QString()},
    };
    for (const Caso& caso : casos) {
        vo().Qt_Quantidade = 7.0;
        vo().Dt_Movimento = em(9, 9, 2009);
        vo().Nm_Registro = QStringLiteral("ANTES");
        QWidget& campo = c<QWidget>(caso.campo);
        FacadeForm::LimparFormulario(*tela);
        digitarEm(campo, caso.digitado);
        ler();
        EXPECT_EQ(vo().obter(caso.propriedade), caso.esperado) << caso.campo << " <- " << caso.digitado.toStdString();
    }
}

// The company first, then the controls in order (one named as the company
// overrides it, another letter case binds all the same), the screen's name
// last.
TEST_F(Vinculo, EmpresaPrimeiroNomeDaTelaPorUltimoNomesSemDistincaoDeCaixa)
{
    class TelaComEmpresa : public EditingScreen {
    public:
        TelaComEmpresa()
        {
            setObjectName(QStringLiteral("TelaComEmpresa"));
            construirControles({{"Cd_PessoaUsuaria", TipoControle::TextBox, {}, 1},
                                {"vl_VALOR", TipoControle::TextBox, {}, 2},
                                {"Nm_FormularioEdicao", TipoControle::TextBox, {}, 3}});
        }
    } outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    digitarEm(*outra.controle<TextBox>("Cd_PessoaUsuaria"), QStringLiteral("7"));
    digitarEm(*outra.controle<TextBox>("vl_VALOR"), QStringLiteral("2,5"));
    digitarEm(*outra.controle<TextBox>("Nm_FormularioEdicao"), QStringLiteral("OUTRO"));
    ASSERT_EQ(outra.controle<TextBox>("vl_VALOR")->Text(), QStringLiteral("2,5"));
    BOEdicaoTeste bo;
    FacadeForm::TransferirFormParaBO(outra, bo);
    EXPECT_EQ(bo.ObVO().Cd_PessoaUsuaria, 7);
    EXPECT_EQ(bo.ObVO().Vl_Valor, Currency::deDouble(2.5));
    EXPECT_EQ(bo.ObVO().Nm_FormularioEdicao, QStringLiteral("TelaComEmpresa"));

    digitarEm(*outra.controle<TextBox>("Cd_PessoaUsuaria"), {});
    DigitacaoNoFoco::teclar(Qt::Key_Delete);
    ASSERT_EQ(outra.controle<TextBox>("Cd_PessoaUsuaria")->Text(), QString());
    FacadeForm::TransferirFormParaBO(outra, bo);
    EXPECT_EQ(bo.ObVO().Cd_PessoaUsuaria, 1) << "an empty text does not convert: the company's code stays";

    bo.ObVO().Vl_Valor = Currency::deDouble(0.25);
    FacadeForm::TransferirBOParaForm(outra, bo);
    EXPECT_EQ(outra.controle<TextBox>("vl_VALOR")->Text(), QStringLiteral("0,25"));
}

// The last element of an array wins into the record; every element shows it.
TEST_F(Vinculo, ArranjoDeControles)
{
    edicao->mnuEdicaoAlterar_Click();
    const auto apelidos = tela->findChildren<TextBox*>(QStringLiteral("Nm_Apelido"));
    ASSERT_EQ(apelidos.size(), 2);
    digitarEm(*apelidos[0], QStringLiteral("PRIMEIRO"));
    digitarEm(*apelidos[1], QStringLiteral("SEGUNDO"));
    ler();
    EXPECT_EQ(vo().Nm_Apelido, QStringLiteral("SEGUNDO"));
    vo().Nm_Apelido = QStringLiteral("AMBOS");
    mostrar();
    EXPECT_EQ(apelidos[0]->Text(), QStringLiteral("AMBOS"));
    EXPECT_EQ(apelidos[1]->Text(), QStringLiteral("AMBOS"));
}

// Lists bind by item data: one without selection leaves its property, a code
// no entry carries leaves the selection; of two entries of one text the one
// of the stored code is selected and keeps that code.
TEST_F(Vinculo, ListasPorItemData)
{
    auto& tipo = c<ComboBox>("Cd_Tipo");
    int cliques = 0;
    QObject::connect(&tipo, &ComboBox::Click, [&] { ++cliques; });
    vo().Cd_Tipo = 3;
    mostrar();
    EXPECT_EQ(tipo.ListIndex(), 3);
    EXPECT_EQ(cliques, 1);
    mostrar();
    EXPECT_EQ(cliques, 1) << "the entry selected already is not selected again";
    vo().Default();
    ler();
    EXPECT_EQ(vo().Cd_Tipo, 3) << "concluded unchanged, the record keeps its own code";

    vo().Cd_Tipo = 99;
    mostrar();
    EXPECT_EQ(tipo.ListIndex(), 3);

    tipo.setListIndex(-1);
    vo().Cd_Tipo = 2;
    ler();
    EXPECT_EQ(vo().Cd_Tipo, 2);

    FacadeForm::SelecionarComboPorItemData(tipo, 1);
    EXPECT_EQ(tipo.ListIndex(), 1);
    FacadeForm::SelecionarComboPorItemData(tipo, 3);
    EXPECT_EQ(tipo.ListIndex(), 3);
    FacadeForm::SelecionarComboPorItemData(tipo, 42);
    EXPECT_EQ(tipo.ListIndex(), 3);
}

// A value the control refuses leaves it as it was: a text the mask does
// not take, a check value other than 0, 1 and 2.
TEST_F(Vinculo, ValorRecusadoPeloControleODeixaComoEstava)
{
    vo().No_Placa = QStringLiteral("ABC-1234");
    vo().Ic_Ativo = 1;
    mostrar();
    EXPECT_EQ(c<MaskEdBox>("No_Placa").Text(), QStringLiteral("ABC-1234"));
    vo().No_Placa = QStringLiteral("1234567");
    vo().Ic_Ativo = 5;
    mostrar();
    EXPECT_EQ(c<MaskEdBox>("No_Placa").Text(), QStringLiteral("ABC-1234"));
    EXPECT_EQ(c<CheckBox>("Ic_Ativo").Value(), 1);
}

// Each value the transfers write runs the field's Change once, the
// clearing included; a value the field already shows runs none.
TEST_F(Vinculo, ChangeUmaVezPorValorEscrito)
{
    const int antes = tela->mudancasDoNome;
    for (const char* nome : {"ANA", "ANA", "BIA"}) {
        vo().Nm_Registro = QLatin1String(nome);
        mostrar();
    }
    FacadeForm::LimparFormulario(*tela);
    FacadeForm::LimparFormulario(*tela);
    EXPECT_EQ(tela->mudancasDoNome - antes, 3);
}

// Clearing keeps pinned fields, "Relacionamento" controls out of the tab
// order and "NL" lists; a pin box is cleared only while Tab stops on it;
// date pickers stay; a grid keeps its header and one empty row; the
// rich-text box is emptied.
TEST_F(Vinculo, LimpezaPreservaOQueAsMarcasPedem)
{
    edicao->mnuEdicaoAlterar_Click();
    vo().Nm_Registro = QStringLiteral("NOME");
    vo().Cd_Cidade = 20;
    vo().Ic_Ativo = 1;
    vo().Ic_Opcao = true;
    vo().Dt_Escolhida = em(7, 7, 2021);
    vo().Dt_Movimento = em(8, 8, 2022);
    mostrar();
    digitarEm(c<TextBox>("Nm_Vinculo"), QStringLiteral("VINCULADO"));
    ASSERT_EQ(c<TextBox>("Nm_Vinculo").Text(), QStringLiteral("VINCULADO"));
    c<ComboBox>("No_Lista").setListIndex(1);
    auto& grade = c<FlexGrid>("Grade");
    grade.AddItem(QStringLiteral("1\t10"));
    grade.AddItem(QStringLiteral("2\t20"));
    tela->rico()->setPlainText(QStringLiteral("observação"));
    QTest::mouseClick(&c<CheckBox>("FixaCd_Cidade"), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(c<CheckBox>("FixaCd_Cidade").Value(), 1);

    FacadeForm::LimparFormulario(*tela);

    EXPECT_EQ(c<TextBox>("Nm_Registro").Text(), QString());
    EXPECT_EQ(c<ComboBox>("Cd_Cidade").ListIndex(), 2) << "pinned";
    EXPECT_EQ(c<CheckBox>("FixaCd_Cidade").Value(), 1) << "pin box out of the tab order";
    EXPECT_EQ(c<TextBox>("Nm_Vinculo").Text(), QStringLiteral("VINCULADO"));
    EXPECT_EQ(c<ComboBox>("No_Lista").ListIndex(), 1);
    EXPECT_EQ(c<ComboBox>("Cd_Tipo").ListIndex(), 0);
    EXPECT_EQ(c<CheckBox>("Ic_Ativo").Value(), 0);
    EXPECT_FALSE(c<OptionButton>("Ic_Opcao").Value());
    EXPECT_EQ(c<DTPicker>("Dt_Escolhida").Value(), em(7, 7, 2021));
    EXPECT_EQ(c<MaskEdBox>("Dt_Movimento").Text(), QStringLiteral("  /  /    "));
    EXPECT_EQ(grade.Rows(), 2);
    EXPECT_EQ(grade.TextMatrix(0, 0), QStringLiteral("Item"));
    EXPECT_EQ(grade.TextMatrix(1, 0), QString());
    EXPECT_TRUE(tela->rico()->toPlainText().isEmpty());

    FacadeForm::DefinirTabStopNosFixa(*tela, true);
    FacadeForm::LimparFormulario(*tela);
    EXPECT_EQ(c<CheckBox>("FixaCd_Cidade").Value(), 0) << "a pin box Tab stops on is cleared";
}

// The screen's binding: its data controls in the screen's order, the kit's
// rich-text box made outside the table last; labels, buttons, frames and the
// focus frame left out; each with its mask's form and what clearing keeps.
TEST_F(Vinculo, TabelaDoVinculoDaTela)
{
    using T = ScreenControls::Tipo;
    using M = ScreenBinding::Mascara;
    struct Linha {
        QString propriedade;
        T tipo;
        M mascara;
        bool vinculado, nuncaLimpo, mantidoSemTabStop;
    };
    const Linha esperadas[] = {
        {"Cd_Registro", T::TextBox, M::Outra, true, false, false},
        {"Nm_Registro", T::TextBox, M::Outra, true, false, false},
        {"Vl_Valor", T::TextBox, M::Outra, true, false, false},
        {"Qt_Quantidade", T::TextBox, M::Outra, true, false, false},
        {"Dt_Movimento", T::MaskEdBox, M::Data, true, false, false},
        {"Dt_Hora", T::MaskEdBox, M::DataHora, true, false, false},
        {"No_Placa", T::MaskEdBox, M::Outra, true, false, false},
        {"Cd_Tipo", T::ComboBox, M::Outra, true, false, false},
        {"Cd_Cidade", T::ComboBox, M::Outra, true, false, true},
        {"FixaCd_Cidade", T::CheckBox, M::Outra, true, false, true},
        {"Ic_Ativo", T::CheckBox, M::Outra, true, false, false},
        {"Ic_Opcao", T::OptionButton, M::Outra, true, false, false},
        {"optOutra", T::OptionButton, M::Outra, true, false, false},
        {"Dt_Escolhida", T::DTPicker, M::Outra, true, false, false},
        {"Nm_Apelido", T::TextBox, M::Outra, true, false, false},
        {"Nm_Apelido", T::TextBox, M::Outra, true, false, false},
        {"Nm_Vinculo", T::TextBox, M::Outra, true, false, true},
        {"No_Lista", T::ComboBox, M::Outra, true, true, false},
        {"Grade", T::FlexGrid, M::Outra, false, false, false},
        {"No_Documento", T::TextBox, M::Outra, true, false, false},
        {"PicLogo", T::TextBox, M::Outra, true, false, false},
        {"Ds_Observacao", T::RichTextBox, M::Outra, false, false, false},
    };
    const std::vector<ScreenBinding::Linha>& linhas = tela->vinculo().linhas();
    ASSERT_EQ(linhas.size(), std::size(esperadas));
    for (size_t i = 0; i < linhas.size(); ++i) {
        const ScreenBinding::Linha& l = linhas[i];
        const Linha& e = esperadas[i];
        EXPECT_EQ(l.propriedade, e.propriedade) << i;
        EXPECT_EQ(l.controle->objectName(), e.propriedade) << i;
        EXPECT_EQ(l.tipo, e.tipo) << e.propriedade.toStdString();
        EXPECT_EQ(l.mascara, e.mascara) << e.propriedade.toStdString();
        EXPECT_EQ(l.vinculado(), e.vinculado) << e.propriedade.toStdString();
        EXPECT_EQ(l.nuncaLimpo, e.nuncaLimpo) << e.propriedade.toStdString();
        EXPECT_EQ(l.mantidoSemTabStop, e.mantidoSemTabStop) << e.propriedade.toStdString();
        EXPECT_FALSE(l.somenteExibicao) << e.propriedade.toStdString();
    }
    EXPECT_EQ(&tela->vinculo(), &tela->vinculo()) << "made once";
}

// A failure the copy to the screen does not pass over leaves with the
// routine's name in its description and the description as its source; a
// typed value too large for its property leaves the copy to the record
// naming the field, in words for the user.
TEST_F(Vinculo, FalhaNaoPerdoadaNomeiaATransferencia)
{
    class TelaDeNumero : public EditingScreen {
    public:
        TelaDeNumero()
        {
            setObjectName(QStringLiteral("TelaDeNumero"));
            construirControles({{"Ic_Ativo", TipoControle::TextBox, {}, 1}, {"Cd_Registro", TipoControle::CheckBox, {}, 2}});
        }
    } numero;
    numero.show();
    QApplication::setActiveWindow(&numero);
    BOEdicaoTeste bo;
    digitarEm(*numero.controle<TextBox>("Ic_Ativo"), QStringLiteral("99999"));
    ASSERT_EQ(numero.controle<TextBox>("Ic_Ativo")->Text(), QStringLiteral("99999"));
    const Erro paraORegistro = teste::erroDe([&] { FacadeForm::TransferirFormParaBO(numero, bo); });
    EXPECT_EQ(paraORegistro.numero(), ErroNumero::Overflow);
    EXPECT_EQ(paraORegistro.descricao(), QStringLiteral("O valor de Ic_Ativo é grande demais."));
    EXPECT_EQ(paraORegistro.fonte(), QStringLiteral("Ic_Ativo, EdicaoDeFormularios.TransferirFormParaBO"));

    bo.ObVO().Cd_Registro = 70000;  // overflows a check box's value
    const Erro paraATela = teste::erroDe([&] { FacadeForm::TransferirBOParaForm(numero, bo); });
    EXPECT_TRUE(paraATela.descricao().startsWith(paraATela.fonte() + QLatin1Char('('))) << paraATela.descricao().toStdString();
    EXPECT_TRUE(paraATela.descricao().endsWith(QStringLiteral(", EdicaoDeFormularios.TransferirBOParaForm)")))
        << paraATela.descricao().toStdString();
}

// What the user typed that its numeric property cannot take refuses the
// copy by the field's caption: the label given as buddy, else the one
// before it on its line with nothing between, else the nearest one above
// starting nearest it (a label hidden names none), else its tip, else its
// name. An empty box, or a mask with nothing typed, leaves the property as
// it was, as does the screen's own text in a locked box.
TEST_F(Vinculo, DigitadoQueAPropriedadeNaoGuardaRecusaPeloCampo)
{
    class TelaDeLegendas : public EditingScreen {
    public:
        TelaDeLegendas()
        {
            setObjectName(QStringLiteral("TelaDeLegendas"));
            definirTamanhoTwips(9000, 4000);
            using T = TipoControle;
            construirControles({
                {"lblValor", T::Label, QStringLiteral("&Preço:"), -1, {120, 120, 1200, 255}},
                {"Vl_Valor", T::TextBox, {}, 1, {1400, 90, 1500, 315}},
                {"lblQuantidade", T::Label, QStringLiteral("Quantidade"), -1, {120, 480, 1500, 255}},
                {"lblNumero", T::Label, QStringLiteral("Número"), -1, {1800, 480, 1500, 255}},
                {"lblCidade", T::Label, QStringLiteral("Cidade"), -1, {3000, 480, 1500, 255}},
                {"Qt_Quantidade", T::TextBox, {}, 2, {120, 720, 1500, 315}},
                {"Cd_Cidade", T::TextBox, {}, 3, {3000, 720, 1200, 315}},
                {"lblRegistro", T::Label, QStringLiteral("Registro"), -1, {120, 2400, 1200, 255}},
                {"Nm_Registro", T::TextBox, {}, 4, {1400, 2370, 1000, 315}},
                {"Cd_Registro", T::TextBox, {}, 5, {2500, 2370, 1200, 315}},
                {"lblAtivo", T::Label, QStringLiteral("A&tivo"), -1, {6000, 120, 1200, 255}},
                {"Ic_Ativo", T::TextBox, {}, 6, {120, 3000, 900, 315}},
                {"lblOculta", T::Label, QStringLiteral("Oculta"), -1, {3800, 3030, 1100, 255}},
                {"Cd_Tipo", T::MaskEdBox, {}, 7, {5000, 3000, 900, 315}},
            });
            controle<QWidget>("lblOculta")->hide();
            controle<QWidget>("Cd_Registro")->setToolTip(QStringLiteral("Código do registro"));
            controle<QLabel>("lblAtivo")->setBuddy(controle<QWidget>("Ic_Ativo"));
            controle<MaskEdBox>("Cd_Tipo")->setMask(QStringLiteral("##.##"));
        }
    } legendas;
    legendas.show();
    QApplication::setActiveWindow(&legendas);
    const char* const grandeDemais = "é grande demais";
    const char* const naoNumero = "não é um número";
    struct Caso {
        const char* campo;
        QString digitado;
        const char* legenda;  // none: taken
        const char* motivo;
        bool travado = false;
    };
    const Caso casos[] = {
        {"Vl_Valor", "1234567890123456", "Preço", grandeDemais},
        {"Vl_Valor", "-", "Preço", naoNumero},
        {"Vl_Valor", "12,5", nullptr, nullptr},
        {"Qt_Quantidade", "ABC", "Quantidade", naoNumero},
        {"Qt_Quantidade", "1000000000000000", "Quantidade", grandeDemais},
        {"Qt_Quantidade", "999999999999999", nullptr, nullptr},
        {"Qt_Quantidade", "", nullptr, nullptr},
        {"Cd_Cidade", "12A", "Cidade", naoNumero},
        {"Cd_Registro", "3000000000", "Código do registro", grandeDemais},
        {"Cd_Registro", "ABC", nullptr, nullptr, true},
        {"Ic_Ativo", "40000", "Ativo", grandeDemais},
        {"Cd_Tipo", "1", "Cd_Tipo", naoNumero},
        {"Cd_Tipo", "", nullptr, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.campo << " <- " << caso.digitado.toStdString());
        BOEdicaoTeste bo;
        bo.ObVO().Qt_Quantidade = 7.0;
        FacadeForm::LimparFormulario(legendas);
        QWidget& campo = *legendas.controle<QWidget>(caso.campo);
        // A locked box holds what was there before the screen locked it.
        digitarEm(campo, caso.digitado);
        if (caso.travado)
            ScreenControls::setLocked(&campo, true);
        Erro recusa(0, {});
        try {
            FacadeForm::TransferirFormParaBO(legendas, bo);
        } catch (const Erro& e) {
            recusa = e;
        }
        ScreenControls::setLocked(&campo, false);
        if (!caso.legenda) {
            EXPECT_EQ(recusa.numero(), 0) << recusa.descricao().toStdString();
            continue;
        }
        EXPECT_EQ(recusa.numero(), caso.motivo == grandeDemais ? ErroNumero::Overflow : ErroNumero::TipoIncompativel);
        EXPECT_EQ(recusa.descricao(),
                  QStringLiteral("O valor de %1 %2.").arg(QString::fromUtf8(caso.legenda), QString::fromUtf8(caso.motivo)));
    }
}

// A unit written just after a field ("%") is that field's: the field after
// it on its line, and the one under it, are refused by their own captions.
TEST_F(Vinculo, UnidadeDeUmCampoNaoNomeiaOutro)
{
    class TelaDeUnidades : public EditingScreen {
    public:
        TelaDeUnidades()
        {
            setObjectName(QStringLiteral("TelaDeUnidades"));
            definirTamanhoTwips(6000, 2400);
            using T = TipoControle;
            construirControles({
                {"lblDesconto", T::Label, QStringLiteral("Desconto"), -1, {120, 120, 1600, 255}},
                {"lblTaxa", T::Label, QStringLiteral("Acréscimo"), -1, {1800, 120, 1600, 255}},
                {"Qt_Quantidade", T::TextBox, {}, 1, {120, 360, 900, 315}},
                {"pctDesconto", T::Label, QStringLiteral("%"), -1, {1065, 390, 200, 255}},
                {"Tx_Taxa", T::TextBox, {}, 2, {1800, 360, 900, 315}},
                {"lblBase", T::Label, QStringLiteral("Base"), -1, {120, 1230, 400, 255}},
                {"Cd_Cidade", T::TextBox, {}, 3, {540, 1200, 400, 315}},
                {"Vl_Valor", T::TextBox, {}, 4, {1000, 1200, 900, 315}},
            });
            controle<QWidget>("Vl_Valor")->setToolTip(QStringLiteral("Valor da base"));
        }
    } unidades;
    unidades.show();
    QApplication::setActiveWindow(&unidades);
    const struct {
        const char* campo;
        const char* legenda;
    } casos[] = {{"Qt_Quantidade", "Desconto"}, {"Tx_Taxa", "Acréscimo"}, {"Vl_Valor", "Valor da base"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo);
        BOEdicaoTeste bo;
        FacadeForm::LimparFormulario(unidades);
        digitarEm(*unidades.controle<QWidget>(caso.campo), QStringLiteral("1234567890123456"));
        const Erro recusa = teste::erroDe([&] { FacadeForm::TransferirFormParaBO(unidades, bo); });
        EXPECT_EQ(recusa.descricao(),
                  QStringLiteral("O valor de %1 é grande demais.").arg(QString::fromUtf8(caso.legenda)));
    }
}

// A price, a quantity and a rate in boxes of the screen's own number
// format: the record takes a number typed as the box shows it, rounded to
// the format's decimals, also while the focus is still in the box;
// leaving the box rewrites it in that format, and the record's value shows
// in it the same way. A blank box leaves the property as it was, and a
// text that is no number is still refused by the field's caption.
TEST_F(Vinculo, NumeroNoFormatoDaTelaGuardadoComoMostrado)
{
    class TelaDeFormatos : public EditingScreen {
    public:
        TelaDeFormatos()
        {
            setObjectName(QStringLiteral("TelaDeFormatos"));
            definirTamanhoTwips(6000, 2400);
            using T = TipoControle;
            construirControles({
                {"lblPreco", T::Label, QStringLiteral("Preço"), -1, {120, 120, 1200, 255}},
                {"Vl_Valor", T::MaskEdBox, {}, 1, {1400, 90, 2500, 315}},
                {"lblQuantidade", T::Label, QStringLiteral("Quantidade"), -1, {120, 520, 1200, 255}},
                {"Qt_Quantidade", T::TextBox, {}, 2, {1400, 490, 2500, 315}},
                {"lblTaxa", T::Label, QStringLiteral("Taxa"), -1, {120, 920, 1200, 255}},
                {"Tx_Taxa", T::TextBox, {}, 3, {1400, 890, 2500, 315}},
                {"Nm_Registro", T::TextBox, {}, 4, {1400, 1290, 2500, 315}},
            });
            definirFormatoNumerico({QStringLiteral("Vl_Valor")}, QStringLiteral("#,##0.000"));
            definirFormatoNumerico({QStringLiteral("Qt_Quantidade")}, QStringLiteral("###,##0.0##"));
            definirFormatoNumerico({QStringLiteral("Tx_Taxa")}, QStringLiteral("#0.00"));
        }
    } formatos;
    formatos.show();
    QApplication::setActiveWindow(&formatos);
    struct Caso {
        const char* nome;
        const char* campo;
        QString digitado;
        QString mostrado;  // after the focus left the box
        Variant guardado;  // none: refused
    };
    const Caso casos[] = {
        {"preço com dezenove casas", "Vl_Valor", "6,1991234567890123456", "6,199", Currency::deDouble(6.199)},
        {"preço na metade da terceira casa", "Vl_Valor", "6,1995", "6,200", Currency::deDouble(6.2)},
        {"preço com milhar", "Vl_Valor", "1234,5678", "1.234,568", Currency::deDouble(1234.568)},
        {"preço inteiro", "Vl_Valor", "7", "7,000", Currency::deDouble(7)},
        {"preço em branco", "Vl_Valor", "", "", Currency::deDouble(9.99)},
        {"preço com letras", "Vl_Valor", "6,1X", "6,1X", {}},
        {"quantidade com cinco casas", "Qt_Quantidade", "2,34567", "2,346", 2.346},
        {"quantidade inteira", "Qt_Quantidade", "10", "10,0", 10.0},
        {"quantidade com milhar", "Qt_Quantidade", "1234567,8912", "1.234.567,891", 1234567.891},
        {"taxa com três casas", "Tx_Taxa", "1,239", "1,24", Currency::deDouble(1.24)},
        {"taxa com uma", "Tx_Taxa", "2,5", "2,50", Currency::deDouble(2.5)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        BOEdicaoTeste bo;
        bo.ObVO().Vl_Valor = Currency::deDouble(9.99);
        FacadeForm::LimparFormulario(formatos);
        QWidget& campo = *formatos.controle<QWidget>(caso.campo);
        digitarEm(campo, caso.digitado);
        // Concluded with the focus still in the box.
        Erro recusa(0, {});
        try {
            FacadeForm::TransferirFormParaBO(formatos, bo);
        } catch (const Erro& e) {
            recusa = e;
        }
        if (caso.guardado.ehEmpty()) {
            EXPECT_EQ(recusa.descricao(),
                      QStringLiteral("O valor de %1 não é um número.").arg(legendaDoControle(campo)));
        } else {
            EXPECT_EQ(recusa.numero(), 0) << recusa.descricao().toStdString();
            EXPECT_EQ(bo.ObVO().obter(QString::fromLatin1(caso.campo)), caso.guardado);
        }
        DigitacaoNoFoco::teclar(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), &campo);
        EXPECT_EQ(static_cast<QLineEdit&>(campo).displayText(), caso.mostrado) << "after leaving the box";
        if (caso.guardado.ehEmpty() || caso.digitado.isEmpty())
            continue;
        FacadeForm::TransferirFormParaBO(formatos, bo);
        EXPECT_EQ(bo.ObVO().obter(QString::fromLatin1(caso.campo)), caso.guardado) << "read again after leaving";
        FacadeForm::LimparFormulario(formatos);
        FacadeForm::TransferirBOParaForm(formatos, bo);
        EXPECT_EQ(static_cast<QLineEdit&>(campo).displayText(), caso.mostrado) << "the record shown";
    }
}

// A date box whose text is neither blank nor a real date refuses the copy
// by the field's caption, whatever its mask: a day the month lacks, digits
// that are no date, a date half typed, a date without its time; a blank
// box leaves the property as it was, and a locked box shows only what the
// screen put there.
TEST_F(Vinculo, DataQueNaoExisteRecusaPeloCampo)
{
    class TelaDeDatas : public EditingScreen {
    public:
        TelaDeDatas()
        {
            setObjectName(QStringLiteral("TelaDeDatas"));
            definirTamanhoTwips(6000, 1600);
            using T = TipoControle;
            construirControles({
                {"lblMovimento", T::Label, QStringLiteral("Data Fund/Nascim."), -1, {120, 120, 1800, 255}},
                {"Dt_Movimento", T::MaskEdBox, {}, 1, {2000, 90, 1500, 315}},
                {"lblHora", T::Label, QStringLiteral("Emissão"), -1, {120, 520, 1800, 255}},
                {"Dt_Hora", T::MaskEdBox, {}, 2, {2000, 490, 2000, 315}},
            });
            controle<MaskEdBox>("Dt_Movimento")->setMask(QStringLiteral("##/##/####"));
            controle<MaskEdBox>("Dt_Hora")->setMask(QStringLiteral("##/##/#### ##:##"));
        }
    } datas;
    datas.show();
    QApplication::setActiveWindow(&datas);
    struct Caso {
        const char* campo;
        QString digitado;
        const char* legenda;  // none: taken
        QDateTime guardada;
        bool travado = false;
    };
    const QDateTime antes = em(9, 9, 2009);
    const Caso casos[] = {
        {"Dt_Movimento", "31022026", "Data Fund/Nascim.", {}},
        {"Dt_Movimento", "99999999", "Data Fund/Nascim.", {}},
        {"Dt_Movimento", "00000000", "Data Fund/Nascim.", {}},
        {"Dt_Movimento", "1203", "Data Fund/Nascim.", {}},
        {"Dt_Movimento", "29022024", nullptr, em(29, 2, 2024)},
        {"Dt_Movimento", "", nullptr, antes},
        {"Dt_Movimento", "31022026", nullptr, antes, true},
        {"Dt_Hora", "05032024", "Emissão", {}},
        {"Dt_Hora", "050320242500", "Emissão", {}},
        {"Dt_Hora", "050320241407", nullptr, em(5, 3, 2024, 14, 7)},
        {"Dt_Hora", "", nullptr, antes},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.campo << " <- " << caso.digitado.toStdString());
        BOEdicaoTeste bo;
        bo.ObVO().Dt_Movimento = antes;
        bo.ObVO().Dt_Hora = antes;
        FacadeForm::LimparFormulario(datas);
        QWidget& campo = *datas.controle<QWidget>(caso.campo);
        digitarEm(campo, caso.digitado);
        if (caso.travado)
            ScreenControls::setLocked(&campo, true);
        Erro recusa(0, {});
        try {
            FacadeForm::TransferirFormParaBO(datas, bo);
        } catch (const Erro& e) {
            recusa = e;
        }
        ScreenControls::setLocked(&campo, false);
        if (!caso.legenda) {
            EXPECT_EQ(recusa.numero(), 0) << recusa.descricao().toStdString();
            EXPECT_EQ(bo.ObVO().obter(QString::fromLatin1(caso.campo)).paraData(), caso.guardada);
            continue;
        }
        EXPECT_EQ(recusa.numero(), ErroNumero::TipoIncompativel);
        EXPECT_EQ(recusa.descricao(),
                  QStringLiteral("O valor de %1 não é uma data válida.").arg(QString::fromUtf8(caso.legenda)));
        EXPECT_EQ(recusa.fonte(), QLatin1String(caso.campo) + QStringLiteral(", EdicaoDeFormularios.TransferirFormParaBO"));
        EXPECT_EQ(static_cast<MaskEdBox&>(campo).Text().remove(QLatin1Char(' ')).remove(QLatin1Char('/')).remove(QLatin1Char(':')),
                  caso.digitado)
            << "the box keeps what was typed";
    }
}

}  // namespace
