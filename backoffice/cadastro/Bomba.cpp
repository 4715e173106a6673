/*
 * Builds the pump screen from a table of controls and keeps its prices in step with what is typed.
 * A product code loads the product into m_bomba and writes its name and list price; the price
 * box's change signal then recalculates the sale price. The kind of adjustment, 0 to 4, decides
 * which adjustment field is open, and a save zeroes the other three. Reports run only for the pump
 * m_bomba holds, after a period is asked for. Controls must be built before events are wired,
 * since the wiring finds them by name.
 */
#include "Bomba.h"

#include "BOAutomacaoBomba.h"
#include "BOBomba.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BuscaDeCodigo.h"
#include "CaixaMensagem.h"
#include "DTPicker.h"
#include "ComboBox.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FacadeForm.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "OptionButton.h"
#include "PeriodoDiaMesAnoHoraMinutoSegundo.h"
#include "PopUpRelatorios.h"
#include "RLBomba.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "Twips.h"
#include "VOAutomacaoBomba.h"
#include "VOProduto.h"
#include "cihGerenciamentoFormulario.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

const char* const Nome = "Bomba";

constexpr int Esquerda = 2050;
constexpr int Altura = 315;
constexpr int Primeira = 350;
constexpr int Passo = 400;
// The last # leaves the third decimal optional, while two decimals are fixed.
const QString Preco = QStringLiteral("###,###,##0.00#");

// Top of a row in twips: row 3 starts at 350 + 3 * 400 = 1550.
constexpr int topo(int linha) { return Primeira + linha * Passo; }

// The adjustment fields by kind (1 to 4), each with the label it opens.
struct Ajuste {
    const char* campo;
    int rotulo;
};
// The position is the kind minus one, so the order has to follow the codes given to the
// Cd_AltPreco list. The number is the label's place among the "Lbl" controls as construir creates
// them, not its row on the screen.
const Ajuste Ajustes[] = {{"Tx_Acrescimo", 9}, {"Vl_Acrescimo", 10}, {"Tx_Desconto", 7}, {"Vl_Desconto", 8}};

// What the automation and the point of sale keep on the row: shown, never
// written back by an alteration.
const QStringList SomenteExibidos{
    QStringLiteral("Qt_ReinicioAutomacao"),   QStringLiteral("Qt_LitrosReinicioAutomacao"),
    QStringLiteral("Ic_PermitirDigitacaoAbastecimento"), QStringLiteral("No_UltEncerrante"),
    QStringLiteral("No_UltEncerranteAutomacao"), QStringLiteral("Tx_DescontoAbastecimento"),
    QStringLiteral("Fl_BloquearBico"),        QStringLiteral("De_Status"),
    QStringLiteral("De_EnderecoLogicoBico"),  QStringLiteral("Cd_SisTubulacao"),
    QStringLiteral("Cd_Caixa")};

// These controls are created and then hidden, so a lookup by name still finds them;
// antesDeConcluir sets Fl_AlterarPrecoAutomacao among them.
const char* const Ocultos[] = {"Qt_ReinicioAutomacao", "Qt_LitrosReinicioAutomacao", "Ic_PermitirDigitacaoAbastecimento",
                               "Tx_DescontoAbastecimento", "Fl_BloquearBico", "Fl_AlterarPrecoAutomacao",
                               "De_Status", "De_EnderecoLogicoBico", "Cd_SisTubulacao"};
const char* const Exibidos[] = {"No_UltEncerranteAutomacao", "No_UltEncerrante", "Cd_Caixa", "Nm_Produto", "Vl_Preco",
                                "Vl_PrecoVenda"};

BOSistema& sistema() { return EditingContext::ObBOSistema(); }

// Appends entries with their codes. NewIndex names the entry just added, so the code has to be set
// before the next AddItem.
void adicionar(ComboBox& lista, std::initializer_list<std::pair<const char*, int>> entradas)
{
    for (const auto& [texto, dado] : entradas) {
        lista.AddItem(QString::fromUtf8(texto));
        lista.setItemData(lista.NewIndex(), dado);
    }
}

// A money text read the pt-BR way; false when it is not a number.
bool lerMoeda(const QString& texto, Currency& valor)
{
    double v = 0;
    // On failure `valor` keeps what the caller had in it, which is zero for the freshly declared
    // amounts in CalcularPrecoDeVenda.
    if (!FormatoBR::lerNumero(texto, v))
        return false;
    valor = Currency::deDouble(v);
    return true;
}

}  // namespace

// The lists are filled and the first field states set inside construir, before ligarEventos
// attaches the handlers, so building the screen sets off no price calculation.
Bomba::Bomba(QWidget* pai) : EditingScreen(pai), m_bomba(std::make_shared<BOBomba>())
{
    setObjectName(QLatin1String(Nome));
    construir();
    ligarEventos();
    definirTitulo(QStringLiteral("Bomba"));
    definirObjetoDeNegocio(*m_bomba);
    publicarMembro(QStringLiteral("BombaAbastecimentoTodosPeriodo"), [this] { BombaAbastecimentoTodosPeriodo(); });
    publicarMembro(QStringLiteral("BombaAbastecimentoBaixadosPeriodo"), [this] { BombaAbastecimentoBaixadosPeriodo(); });
    publicarMembro(QStringLiteral("BombaAbastecimentoPendentesPeriodo"),
                   [this] { BombaAbastecimentoPendentesPeriodo(); });
    definirSomenteExibicao(SomenteExibidos);
}

Bomba::~Bomba() = default;

void Bomba::construir()
{
    using T = TipoControle;
    // Every label gets the same name, "Lbl", and is told apart by its position. It sits 50 twips
    // below its field's top to line up with the text in the box.
    const auto rotulo = [](const char* texto, int linha) {
        return DefinicaoControle{"Lbl", T::Label, QString::fromUtf8(texto), -1, {100, topo(linha) + 50, 1920, 255}};
    };
    const auto campo = [](const char* nome, T tipo, int tab, int linha, int largura, int maximo = 0) {
        return DefinicaoControle{nome, tipo, {}, tab, {Esquerda, topo(linha), largura, Altura}, {}, maximo};
    };
    // The order of the labels is significant: "Desconto %" is the eighth created, hence number 7
    // in Ajustes. "Alteração preço tabela" comes before "Preço tabela" although it is one row
    // lower, so numbers and rows do not match. Inserting a label anywhere but at the end shifts
    // the numbers used in Ajustes and the 14 hidden below.
    construirControles({
        campo("Qt_ReinicioAutomacao", T::TextBox, 17, 0, 100),
        campo("Qt_LitrosReinicioAutomacao", T::TextBox, 18, 0, 100),
        campo("Ic_PermitirDigitacaoAbastecimento", T::ComboBox, 19, 0, 100),
        {"No_UltEncerranteAutomacao", T::TextBox, {}, 26, {Esquerda + 3000, topo(3), 1800, Altura}, {}, 30},
        campo("Tx_DescontoAbastecimento", T::TextBox, 20, 0, 100),
        campo("Fl_BloquearBico", T::TextBox, 21, 0, 100),
        campo("No_TipoControleResponsabilidade", T::ComboBox, 16, 13, 4800),
        campo("Nm_ComputadorBaixaAutomatica", T::TextBox, 15, 12, 2500),
        {"Fl_AlterarPrecoAutomacao", T::OptionButton, QStringLiteral("Option1"), 22, {0, 0, 100, 100}},
        campo("De_Status", T::TextBox, 23, 0, 100),
        campo("De_EnderecoLogicoBico", T::TextBox, 24, 0, 100),
        campo("Cd_SisTubulacao", T::TextBox, 25, 0, 100),
        campo("Vl_PrecoVenda", T::TextBox, 14, 11, 1500),
        campo("Vl_Acrescimo", T::TextBox, 13, 10, 1500),
        campo("Tx_Acrescimo", T::TextBox, 12, 9, 1500),
        campo("Vl_Desconto", T::TextBox, 11, 8, 1500),
        campo("Tx_Desconto", T::TextBox, 10, 7, 1500),
        campo("Cd_AltPreco", T::ComboBox, 9, 6, 3000),
        {"Cd_Bomba", T::TextBox, {}, 1, {Esquerda, topo(0), 1000, Altura}, QStringLiteral("PKI"), 3},
        campo("Cd_Produto", T::TextBox, 3, 1, 1000, 30),
        campo("Cd_Caixa", T::TextBox, 5, 2, 1000, 30),
        {"Nm_Produto", T::TextBox, {}, 4, {Esquerda + 1050, topo(1), 3750, Altura}, QStringLiteral("Relacionamento")},
        campo("No_UltEncerrante", T::TextBox, 6, 3, 1800, 30),
        campo("Vl_Preco", T::TextBox, 8, 5, 1500),
        campo("Qt_AbaMed", T::TextBox, 7, 4, 1500),
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 2, {Esquerda + 1050, topo(0), 370, Altura}},
        rotulo("Código", 0),
        rotulo("Produto", 1),
        rotulo("Caixa", 2),
        rotulo("Último encerrante", 3),
        rotulo("Abastecimento médio ", 4),
        rotulo("Alteração preço tabela", 6),
        rotulo("Preço tabela", 5),
        rotulo("Desconto %", 7),
        rotulo("Desconto valor", 8),
        rotulo("Acréscimo %", 9),
        rotulo("Acréscimo valor", 10),
        rotulo("Preço venda", 11),
        rotulo("Comput.Baixa Autom.", 12),
        rotulo("Responsabilidade", 13),
        rotulo("Digitar Abastecimento", 14),
        {"ShapeFoco", T::ShapeFoco},
    });
    // The numbering relies on findChildren giving the labels in the order they were created.
    int indice = 0;
    for (QWidget* w : findChildren<QLabel*>(QStringLiteral("Lbl"), Qt::FindDirectChildrenOnly))
        w->setProperty("Index", indice++);
    for (const char* n : Ocultos)
        controle<QWidget>(n)->hide();
    // Label 14, "Digitar Abastecimento", captions a field that is in Ocultos, so it is hidden
    // along with it.
    findChildren<QLabel*>(QStringLiteral("Lbl"), Qt::FindDirectChildrenOnly).at(14)->hide();
    for (const char* n : Exibidos) {
        ScreenControls::setLocked(controle<QWidget>(n), true);
        ScreenControls::setTabStop(controle<QWidget>(n), false);
    }
    // SIM carries -1, not 1, so code that reads this entry's data must compare with -1.
    adicionar(*controle<ComboBox>("Ic_PermitirDigitacaoAbastecimento"), {{"NÃO", 0}, {"SIM", -1}});
    adicionar(*controle<ComboBox>("No_TipoControleResponsabilidade"),
              {{"SELECIONE -->", 0},
               {"CONTROLE POR TROCA DE TURNO, BOMBA LIBERADA", 1},
               {"CONTROLE POR ABASTECIMENTO, BOMBA BLOQUEADA", 2}});
    // Codes 1 to 4 select the Ajustes entry at code - 1; 0 means no adjustment.
    adicionar(*controle<ComboBox>("Cd_AltPreco"), {{"SELECIONE -->", 0},
                                                   {"ACRÉSCIMO PERCENTUAL", 1},
                                                   {"ACRÉSCIMO VALOR", 2},
                                                   {"DESCONTO PERCENTUAL", 3},
                                                   {"DESCONTO VALOR", 4}});
    controle<QWidget>("No_TipoControleResponsabilidade")->setToolTip(QStringLiteral("Tipo do controle de responsabilidade"));
    controle<QWidget>("Nm_ComputadorBaixaAutomatica")->setToolTip(QStringLiteral("Nome do computador para baixa automática"));
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    // Nothing has a kind chosen yet, so this closes all four adjustment fields from the start.
    GerenciarCamposDeAlteracao();
    // The height is topo(14) + 200 = 5950 + 200 = 6150 twips. The size reached here becomes the
    // minimum, so the window can grow but not shrink below its layout.
    definirTamanhoTwips(7200, topo(14) + 200);
    setMinimumSize(size());
}

void Bomba::ligarEventos()
{
    // textChanged fires for text set by code as well as typed text, so a record copied to the
    // screen also brings in its product.
    ligar(&texto("Cd_Produto"), &QLineEdit::textChanged, "Cd_Produto_Change", &Bomba::Cd_Produto_Change);
    ComboBox* tipo = controle<ComboBox>("Cd_AltPreco");
    const auto aoMudarOTipo = [this] {
        GerenciarCamposDeAlteracao();
        CalcularPrecoDeVenda();
    };
    // Both signals lead to the same work, and one choice may run it twice. That changes nothing,
    // because both steps depend only on what the screen holds at that moment.
    ligar(tipo, &ComboBox::Click, "Cd_AltPreco_Click", aoMudarOTipo);
    ligar(tipo, &QComboBox::currentIndexChanged, "Cd_AltPreco_Change", aoMudarOTipo);
    // Vl_Preco is locked for the user but belongs here: Cd_Produto_Change writes it, and this
    // connection carries the new list price on to the sale price.
    for (const char* n : {"Vl_Preco", "Tx_Acrescimo", "Vl_Acrescimo", "Tx_Desconto", "Vl_Desconto"})
        ligar(&texto(n), &QLineEdit::textChanged, "CalcularPrecoDeVenda", &Bomba::CalcularPrecoDeVenda);
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click",
          &Bomba::cmdBuscarDadosPersistidos_Click);
}

// The result is dereferenced unchecked, so the name must be that of a TextBox created in
// construir.
TextBox& Bomba::texto(const char* nome) const { return *controle<TextBox>(nome); }

int Bomba::tipoDeAlteracao() const
{
    const ComboBox& tipo = *controle<ComboBox>("Cd_AltPreco");
    // No entry selected counts as 0, the same as "SELECIONE -->", so the result stays between 0
    // and 4.
    return tipo.ListIndex() < 0 ? 0 : tipo.ItemData(tipo.ListIndex());
}

bool Bomba::Form_Load()
{
    semPropagarFalha([&] { m_bomba->setObBOSistema(&sistema()); });
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        direitos = DireitosDeEdicao::doUsuario("FlCBombas_C", "FlCBombas_I", "FlCBombas_A", "FlCBombas_E",
                                               DireitosDeEdicao::SomenteUm);
    });
    // Printing is allowed whatever the user's flags say. It has to be set after doUsuario, whose
    // result replaces the whole object.
    direitos.Ic_PermitirImpressao = true;
    if (!iniciarEdicao(direitos))
        return false;
    semPropagarFalha([&] { mostrarEncerrantePorModelo(); });
    // The hidden carried fields come first in the focus chain; the idle
    // screen's keys go to the code box.
    texto("Cd_Bomba").setFocus();
    return true;
}

// The totaliser the company's automation keeps, in the fields' column.
void Bomba::mostrarEncerrantePorModelo()
{
    QWidget& cbc04 = texto("No_UltEncerrante");
    QWidget& ims02 = texto("No_UltEncerranteAutomacao");
    // Both are hidden first, so an automation model other than 1 or 2 leaves neither on the
    // screen.
    cbc04.hide();
    ims02.hide();
    const int modelo = sistema().ObBOAutomacaoBomba().ObVO().Cd_ModeloAutomacaoBombas;
    QWidget* mostrado = modelo == 1 ? &cbc04 : modelo == 2 ? &ims02 : nullptr;
    if (!mostrado)
        return;
    // No_UltEncerranteAutomacao is built 3000 twips to the right of the column, so whichever box
    // is shown is moved to row 3 of it.
    mostrado->move(Twips::pixels(Esquerda), Twips::pixels(topo(3)));
    mostrado->show();
}

void Bomba::mObcihGerenciamentoFormulario_MudouAndamento()
{
    // The base reaction goes first, so that the chosen kind has the last word on which adjustment
    // fields are open.
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    GerenciarCamposDeAlteracao();
    TextBox& codigo = texto("Cd_Bomba");
    if (codigo.isVisible() && codigo.isEnabled() && !codigo.isReadOnly())
        codigo.setFocus();
}

bool Bomba::teclasEmMaiusculas() const
{
    // The computer name keeps its letters as typed; keys in the other fields are put in upper
    // case.
    return ScreenControls::ativo(*this).objectName() != QLatin1String("Nm_ComputadorBaixaAutomatica");
}

void Bomba::teclaDaTela(int& KeyAscii)
{
    if (ScreenControls::ativo(*this).objectName() == QLatin1String("Cd_Produto"))
        Cd_Produto_KeyPress(KeyAscii);
}

// Every change of the code reads its product afresh; a failing step empties
// the name and the next one goes on.
void Bomba::Cd_Produto_Change()
{
    TextBox& nome = texto("Nm_Produto");
    const auto passo = [&](auto&& corpo) {
        try {
            corpo();
        } catch (...) {
            nome.setText(QString());
        }
    };
    // The product is reset before the new code is set, and the name and price are read last, since
    // both must come from the product the new code names.
    passo([&] { m_bomba->ObBOProduto().ObVO().Default(); });
    passo([&] { m_bomba->ObVO().setCd_Produto(BuscaDeCodigo::codigoDoTexto(texto("Cd_Produto").Text())); });
    passo([&] { nome.setText(m_bomba->ObBOProduto().ObVO().Nm_Produto); });
    passo([&] { texto("Vl_Preco").setText(FormatoBR::numero(m_bomba->ObBOProduto().ObVO().Vl_Preco, Preco)); });
}

// "?" searches the company's products; the one chosen is read and the
// focus moves on.
void Bomba::Cd_Produto_KeyPress(int& KeyAscii)
{
    buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Produto"), {.tabela = QStringLiteral("Produto"), .daEmpresa = true});
}

void Bomba::GerenciarCamposDeAlteracao()
{
    relancarComFonte(Nome, "GerenciarCamposDeAlteracao", [&] {
        const QList<QLabel*> rotulos = findChildren<QLabel*>(QStringLiteral("Lbl"), Qt::FindDirectChildrenOnly);
        const int tipo = tipoDeAlteracao();
        for (int i = 0; i < 4; ++i) {
            // Kind 3 opens the entry at i = 2, Tx_Desconto with label 7, and closes the others.
            // Kind 0 matches no entry and closes all four.
            const bool aberto = tipo == i + 1;
            rotulos.at(Ajustes[i].rotulo)->setEnabled(aberto);
            QWidget* campo = controle<QWidget>(Ajustes[i].campo);
            campo->setEnabled(aberto);
            ScreenControls::setLocked(campo, !aberto);
        }
    });
}

void Bomba::CalcularPrecoDeVenda()
{
    relancarComFonte(Nome, "CalcularPrecoDeVenda", [&] {
        texto("Vl_PrecoVenda").setText(TextoNumerico::previa([&] {
            Currency tabela;
            Currency venda;
            // A list price that is empty, unreadable or zero skips the calculation and shows a
            // sale price of zero.
            if (lerMoeda(texto("Vl_Preco").Text(), tabela) && tabela != Currency()) {
                // Kind 0 also gives zero. With a kind chosen but its field still unreadable, the
                // sale price is the list price itself.
                const int tipo = tipoDeAlteracao();
                Currency ajuste;
                if (tipo == 0)
                    venda = Currency();
                else if (!lerMoeda(texto(Ajustes[tipo - 1].campo).Text(), ajuste))
                    venda = tabela;
                else if (tipo == 1 || tipo == 3) {
                    // With a list price of 5.00 and 10 typed, the share is 5.00 * (10 / 100) =
                    // 0.50, so kind 1 gives 5.50 and kind 3 gives 4.50.
                    const Currency parcela = Currency::deDouble(tabela.paraDouble() * (ajuste.paraDouble() / 100));
                    venda = tipo == 1 ? tabela + parcela : tabela - parcela;
                } else {
                    // Kinds 2 and 4 take the amount as it is: 5.00 with 0.20 gives 5.20 or 4.80.
                    venda = tipo == 2 ? tabela + ajuste : tabela - ajuste;
                }
            }
            return FormatoBR::numero(venda, Preco);
        }));
    });
}

void Bomba::cmdBuscarDadosPersistidos_Click()
{
    // The screen stays marked as busy until the guard leaves scope, after the read has ended or
    // failed.
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar("EdicaoDeFormularios", "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, *m_bomba); });
}

void Bomba::antesDeConcluir()
{
    controle<OptionButton>("Fl_AlterarPrecoAutomacao")->setValue(true);
    // Only the chosen kind's value is stored. Writing "0" to the others runs CalcularPrecoDeVenda
    // again, but the result holds because the chosen field is untouched. With kind 0 all four
    // fields are left as they are.
    const int tipo = tipoDeAlteracao();
    if (tipo != 0)
        for (int i = 0; i < 4; ++i)
            if (i + 1 != tipo)
                texto(Ajustes[i].campo).setText(QStringLiteral("0"));
}

void Bomba::Imprimir()
{
    relancarComFonte(Nome, "Imprimir", [&] {
        Relogio::atual().cederInterface();
        const int32_t lida = m_bomba->ObVO().Cd_Bomba;
        // The code typed may differ from the pump last read: with pump 7 read and 12 typed, the
        // report would be about 7, so the user is asked to search first.
        if (lida == 0 || TextoNumerico::numeroInicial(texto("Cd_Bomba").Text()) != lida) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Antes de acessar os relatórios é necessário consultar a bomba."),
                                           QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation);
            return;
        }
        // The menu position is passed in twips relative to this screen, so the global pixel
        // position is mapped to the screen and then scaled.
        const QPoint mouse = mapFromGlobal(QCursor::pos());
        PopUpRelatorios::instancia().mostrar(QStringLiteral("mnuBomba"), *this,
                                             QPoint(mouse.x() * Twips::PorPixel, mouse.y() * Twips::PorPixel));
    });
}

void Bomba::BombaAbastecimentoTodosPeriodo()
{
    // The three report methods differ only in the name used for errors and in the RLBomba method
    // passed along.
    relatorioDoPeriodo("BombaAbastecimentoTodosPeriodo", &RLBomba::RelatorioAbastecimentoTodosPeriodo);
}

void Bomba::BombaAbastecimentoBaixadosPeriodo()
{
    relatorioDoPeriodo("BombaAbastecimentoBaixadosPeriodo", &RLBomba::RelatorioAbastecimentoBaixadosPeriodo);
}

void Bomba::BombaAbastecimentoPendentesPeriodo()
{
    relatorioDoPeriodo("BombaAbastecimentoPendentesPeriodo", &RLBomba::RelatorioAbastecimentoPendentesPeriodo);
}

// Each day at its time, to the second.
void Bomba::relatorioDoPeriodo(const char* membro, Relatorio relatorio)
{
    relancarComFonte(Nome, membro, [&] {
        PeriodoDiaMesAnoHoraMinutoSegundo& periodo = PeriodoDiaMesAnoHoraMinutoSegundo::padrao();
        periodo.MostrarModal();
        if (periodo.Fl_Cancelado)
            return;
        // Day and time come from separate pickers: the day's own time is replaced, so 2 March from
        // one and 14:30:15 from the other give 2 March 14:30:15.
        const auto momento = [](const DTPicker& dia, const DTPicker& hora) {
            QDateTime juntos = dia.Value();
            juntos.setTime(hora.Value().time());
            return juntos;
        };
        const QDateTime inicio = momento(*periodo.Dt_Inicial(), *periodo.Hr_Inicial());
        const QDateTime fim = momento(*periodo.Dt_Final(), *periodo.Hr_Final());
        RLBomba relatorios;
        relatorios.setObBOSistema(sistema());
        (relatorios.*relatorio)(*m_bomba, inicio, fim);
    });
}
