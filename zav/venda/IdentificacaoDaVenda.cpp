/*
 * Runs the identification half of the coupon screen: sale condition, customer, vehicle, card,
 * seller and commitments. ligar routes text changes, clicks and focus events to the rules, which
 * copy what is typed into the records held by m_tela.m_cupom, run the lookups and write the
 * results back to the fields. Since a written field fires its own change rule, rules nest and
 * their order matters. The vehicle and card rules fill in the customer's code and then call
 * Cd_Cliente_LostFocus themselves, so a plate or a card ends in the same customer lookup and
 * balance check as a typed code. Database connections are opened and closed by label around the
 * reads, and the outer handlers close the label again for a rule that failed midway.
 */
#include "IdentificacaoDaVenda.h"

#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOCartao.h"
#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOModuloTexto.h"
#include "BOSistema.h"
#include "BOTipoCartao.h"
#include "BOUsuario.h"
#include "BOVeiculo.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "CupomFiscal.h"
#include "Data.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "InclusaoRapidaDeCliente.h"
#include "InstrucoesDeVenda.h"
#include "MesclaDePendentes.h"
#include "OptionButton.h"
#include "Placa.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "Twips.h"
#include "VOAtividadeEconomica.h"
#include "VOCaixa.h"
#include "VOCartao.h"
#include "VOCliente.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOFuncionario.h"
#include "VOSistema.h"
#include "VOTipoCartao.h"
#include "VOUsuario.h"
#include "VOVeiculo.h"
#include "VOVendaCartaoPorCupomFiscal.h"
#include "Variant.h"
#include "Vexo.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

// KeyAscii carries control characters for these keys: Ctrl with a letter gives the letter's place
// in the alphabet, so C is 3, V is 22 and X is 24.
constexpr int Backspace = 8;
constexpr int CtrlC = 3;
constexpr int CtrlX = 24;
constexpr int CtrlV = 22;

// Used both for the balance field, which is read back as a number, and for the message of the
// credit check.
const QString FormatoDoSaldo = QStringLiteral("###,###,##0.00");

BOSistema& sistema()
{
    return Vexo::ObBOSistema();
}

// The company code goes into the key of the records before a read or save, and into the filters of
// the searches.
int32_t empresa()
{
    return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

// The label under which a routine opens its connection, such as CupomFiscal.SalvarVeiculo; the
// same label must be given to close it. Handlers close it once more at their end, so FecharConexao
// has to accept a label already closed.
QString rotulo(const char* rotina)
{
    return QStringLiteral("CupomFiscal.") + QLatin1String(rotina);
}

// A lookup that names nothing: no key, no row, or a key the rules refuse.
bool naoIdentificado(int32_t numero)
{
    return numero == ErroNumero::ChaveNaoInformada || numero == ErroNumero::RegistroNaoEncontrado
           || numero == ErroNumero::Validacao;
}

// A code typed in a field: its leading number rounded half to even, 0 for
// none; beyond 32 bits an overflow.
int32_t codigoDigitado(const QString& texto)
{
    // In the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double valor = std::nearbyint(MesclaDePendentes::valorInicial(texto));
    // Tested while still a double, because converting a value outside the 32-bit range to an
    // integer is undefined in C++.
    if (valor < std::numeric_limits<int32_t>::min() || valor > std::numeric_limits<int32_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<int32_t>(valor);
}

// Credit conditions are the codes 11 to 19; 10 and 20 are outside.
bool aCredito(int codigo)
{
    return codigo > 10 && codigo < 20;
}

// Codes 20 to 29, so this range and the credit one never overlap.
bool acertada(int codigo)
{
    return codigo >= 20 && codigo < 30;
}

}  // namespace

IdentificacaoDaVenda::IdentificacaoDaVenda(CupomFiscal& tela) : m_tela(tela) {}

// The screen's one rule for a failure: raised again while the automatic
// sale drives the screen, else shown and logged under the member.
template <class F>
bool IdentificacaoDaVenda::protegido(const char* rotina, F&& corpo)
{
    try {
        corpo();
        return true;
    } catch (...) {
        // Called inside the catch, while the exception is still current. When tratar raises it
        // again it leaves this method too, so a false result means the failure was already dealt
        // with on the screen.
        m_tela.tratar(rotina);
        return false;
    }
}

void IdentificacaoDaVenda::ligar()
{
    // eventFilter finds its rule by object name, so a field that needs a focus rule must be both
    // in this list and in the filter's tests.
    for (const char* nome : {"Cd_Cliente", "Cd_Veiculo", "Cd_Vendedor", "Tp_Venda", "No_Hodometro", "Nm_IdCliente",
                             "Id_CampoExtraCF", "Vl_LimCredRes", "Nm_Vendedor"})
        m_tela.campo<QWidget>(nome).installEventFilter(this);
    // textChanged fires for text set by code as well as typed text, unlike textEdited; the rules
    // that write into other fields depend on this.
    const auto aoMudar = [this](const char* nome, void (IdentificacaoDaVenda::*handler)()) {
        connect(&m_tela.campo<QLineEdit>(nome), &QLineEdit::textChanged, this, handler);
    };
    aoMudar("Cd_Veiculo", &IdentificacaoDaVenda::Cd_Veiculo_Change);
    aoMudar("Cd_Cartao", &IdentificacaoDaVenda::Cd_Cartao_Change);
    aoMudar("Cd_Vendedor", &IdentificacaoDaVenda::Cd_Vendedor_Change);
    aoMudar("No_Hodometro", &IdentificacaoDaVenda::No_Hodometro_Change);
    aoMudar("Nm_IdCliente", &IdentificacaoDaVenda::Nm_IdCliente_Change);
    aoMudar("Id_CampoExtraCF", &IdentificacaoDaVenda::Id_CampoExtraCF_Change);
    connect(&m_tela.campo<QLineEdit>("Nm_Pessoa"), &QLineEdit::textChanged, this, [this] { comunicar(); });
    connect(&m_tela.campo<ComboBox>("Cd_TipoCartao"), &ComboBox::Click, this,
            &IdentificacaoDaVenda::Cd_TipoCartao_Change);
    connect(&m_tela.campo<ComboBox>("Id_Empenho"), &QComboBox::currentTextChanged, this,
            &IdentificacaoDaVenda::Id_Empenho_Change);
    const auto aoClicar = [this](const char* nome, void (IdentificacaoDaVenda::*handler)()) {
        connect(&m_tela.campo<QPushButton>(nome), &QPushButton::clicked, this, handler);
    };
    aoClicar("cmdIdentificarTipo", &IdentificacaoDaVenda::cmdIdentificarTipo_Click);
    aoClicar("cmdIdentificarCliente", &IdentificacaoDaVenda::cmdIdentificarCliente_Click);
    aoClicar("cmdIdentificarVendedor", &IdentificacaoDaVenda::cmdIdentificarVendedor_Click);
    aoClicar("cmdIncluirCliente", &IdentificacaoDaVenda::cmdIncluirCliente_Click);
    aoClicar("CmdVerificarCredito", &IdentificacaoDaVenda::CmdVerificarCredito_Click);
    m_tela.campo<QWidget>("CmdVerificarCredito").installEventFilter(this);
}

// Leaving a field for another window (a message box, a list's drop-down)
// is no lost focus.
bool IdentificacaoDaVenda::eventFilter(QObject* alvo, QEvent* evento)
{
    // The object name is the sole link between a field and its focus rule: a field renamed without
    // changing these tests would lose its rule with no error.
    const QString nome = alvo->objectName();
    if (evento->type() == QEvent::FocusIn) {
        if (nome == QLatin1String("Cd_Cliente"))
            Cd_Cliente_GotFocus();
        else if (nome == QLatin1String("Cd_Veiculo"))
            Cd_Veiculo_GotFocus();
        else if (nome == QLatin1String("Cd_Vendedor"))
            Cd_Vendedor_GotFocus();
        else if (nome == QLatin1String("Tp_Venda"))
            Tp_Venda_GotFocus();
        else if (nome == QLatin1String("No_Hodometro"))
            protegido("No_Hodometro_GotFocus", [this] { selecionarPasso(0); });
        else if (nome == QLatin1String("Nm_IdCliente") || nome == QLatin1String("Id_CampoExtraCF")
                 || nome == QLatin1String("Vl_LimCredRes"))
            protegido(qPrintable(nome + QStringLiteral("_GotFocus")), [this] { selecionarPasso(1); });
        else if (nome == QLatin1String("Nm_Vendedor"))
            m_tela.m_passos->mostrarPagina(2);
        else if (nome == QLatin1String("CmdVerificarCredito"))
            protegido("CmdVerificarCredito_GotFocus", [this] { selecionarPasso(0); });
    } else if (evento->type() == QEvent::FocusOut) {
        // Stands before the test of the reason, so the highlight is refreshed even when the focus
        // went to another window.
        if (nome == QLatin1String("CmdVerificarCredito"))
            protegido("CmdVerificarCredito_LostFocus", [this] { m_tela.RealcarFoco(); });
        // The cast holds because an event of type FocusOut is a QFocusEvent.
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            if (nome == QLatin1String("Cd_Cliente"))
                Cd_Cliente_LostFocus();
            else if (nome == QLatin1String("Cd_Veiculo"))
                Cd_Veiculo_LostFocus();
        }
    }
    // The base returns false, so the event still reaches the field and its normal focus handling
    // goes on.
    return QObject::eventFilter(alvo, evento);
}

// KeyAscii is passed by reference so that a rule can drop the key by setting it to 0. The Tp_Venda
// rule does not receive it and therefore cannot stop a key.
void IdentificacaoDaVenda::teclaDoCampo(const QString& campo, int& KeyAscii)
{
    if (campo == QLatin1String("Tp_Venda"))
        Tp_Venda_KeyPress();
    else if (campo == QLatin1String("Cd_Cliente"))
        Cd_Cliente_KeyPress(KeyAscii);
    else if (campo == QLatin1String("Cd_Vendedor"))
        Cd_Vendedor_KeyPress(KeyAscii);
}

int IdentificacaoDaVenda::condicao() const
{
    return m_tela.codigoDaCondicao();
}

void IdentificacaoDaVenda::selecionarPasso(int passo)
{
    m_tela.m_passos->mostrarPagina(passo);
    m_tela.RealcarFoco();
}

void IdentificacaoDaVenda::comunicar()
{
    m_tela.ComunicarComCliente(uint8_t(m_tela.m_passos->currentIndex()));
}

// ---- The sale condition's fields ----

void IdentificacaoDaVenda::aplicarCondicao()
{
    // With no entry chosen the code is 0 and the layout below is still applied. A chosen condition
    // that is neither card, plate nor a code from 20 to 29 returns early and leaves the fields as
    // the previous condition set them.
    const auto& lista = m_tela.campo<ComboBox>("Tp_Venda");
    const int codigo = lista.ListIndex() < 0 ? 0 : uint8_t(lista.ItemData(lista.ListIndex()));
    const bool cartao = codigo == Tp_VendaACreditoCartao;
    const bool placa = codigo == Tp_VendaACreditoPlaca;
    if (!cartao && !placa && lista.ListIndex() >= 0 && !acertada(codigo))
        return;
    // The vehicle fields give way to the discount when the sale is by neither card nor plate and
    // the company sells no fuel; a fuel seller keeps plate and odometer in the other conditions
    // too.
    const bool combustivel = Vexo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis;
    const bool semVeiculo = !cartao && !placa && !combustivel;
    auto mostrar = [this](std::initializer_list<const char*> nomes, bool visivel) {
        for (const char* nome : nomes)
            m_tela.campo<QWidget>(nome).setVisible(visivel);
    };
    auto& moldura = m_tela.campo<QWidget>("Shape2");
    moldura.setVisible(!cartao);
    if (!cartao)
        moldura.setGeometry(semVeiculo ? Twips::retangulo(2600, 0, 5550, 700) : Twips::retangulo(4600, 0, 3250, 700));
    // Emptying a filled card number fires Cd_Cartao_Change, which can reset the customer to 0. The
    // customer's fields are therefore written further down, after this has run.
    if (!cartao)
        m_tela.setTexto("Cd_Cartao", QString());
    mostrar({"LblCd_TipoCartao", "Cd_TipoCartao", "LblCd_Cartao", "Cd_Cartao"}, cartao);
    mostrar({"LblTx_Desconto", "Tx_Desconto"}, semVeiculo);
    mostrar({"LblCd_Veiculo", "Cd_Veiculo", "LblNo_Hodometro", "No_Hodometro"}, !semVeiculo);
    auto& cliente = m_tela.campo<TextBox>("Cd_Cliente");
    auto& identificacao = m_tela.campo<TextBox>("Nm_IdCliente");
    // The customer and identification fields are free unless something else names the customer:
    // the card in a card sale, or the plate for a user whose FlCVeiculos_I is not
    // Fl_OpcaoPermitida.
    bool livres = !cartao;
    if (placa && Vexo::ObBOUsuario().ObVO().FlCVeiculos_I != Fl_OpcaoPermitida) {
        // The owner comes from the vehicle record already loaded in the coupon; no lookup is made
        // here.
        const VOVeiculo& veiculo = m_tela.m_cupom->ObBOVeiculo().ObVO();
        identificacao.setText(veiculo.Nm_IdCliente);
        cliente.setText(QString::number(veiculo.Cd_Cliente()));
        livres = false;
    }
    for (TextBox* campo : {&cliente, &identificacao}) {
        // Locking alone would still let Tab stop on the field, so the focus policy is changed
        // along with it.
        campo->setLocked(!livres);
        campo->setFocusPolicy(livres ? Qt::StrongFocus : Qt::NoFocus);
    }
}

// ---- Credit balance ----

bool IdentificacaoDaVenda::VerificarLimite(const Currency& Vl_VendaAtual)
{
    // Starts as false so that a check that fails with an error counts as not accepted.
    bool aceito = false;
    protegido("VerificarLimite", [&] { aceito = verificarLimite(Vl_VendaAtual); });
    return aceito;
}

// What is shown is what is compared: the field is read back.
bool IdentificacaoDaVenda::verificarLimite(const Currency& Vl_VendaAtual)
{
    // Conditions outside 11 to 19 are accepted at once, and the balance field keeps its text.
    if (!aCredito(condicao()))
        return true;
    BOCliente& cliente = m_tela.m_cupom->ObBOCliente();
    const VOVeiculo& veiculo = m_tela.m_cupom->ObBOVeiculo().ObVO();
    const auto saldo = [](const Currency& valor) { return FormatoBR::numero(valor, FormatoDoSaldo); };
    // Stays when neither the customer nor the vehicle has a limit; as it is no number, the numeric
    // test below accepts the sale.
    QString disponivel = QStringLiteral("SEM LIMITE");
    // A code that names no one leaves the last customer's record in place: no limit is his.
    const bool clienteComLimite = cliente.ObVO().Cd_Cliente() != 0 && cliente.ObVO().Ic_ClienteTemLimite();
    if (clienteComLimite && veiculo.Ic_VeiculoTemLimite()) {
        // With both limits the smaller one binds: 500 for the customer and 300 for the vehicle
        // show 300.
        disponivel = saldo(BOModulo::MenorCurrency(cliente.ObVO().Vl_LimiteDisponivel(), veiculo.Vl_LimiteDisponivel()));
    } else if (veiculo.Ic_VeiculoTemLimite()) {
        disponivel = saldo(veiculo.Vl_LimiteDisponivel());
    } else if (clienteComLimite) {
        // The customer is read again before his limit is shown; the two branches above use the
        // records as they are loaded.
        cliente.Consultar(true, false);
        disponivel = saldo(cliente.ObVO().Vl_LimiteDisponivel());
    }
    m_tela.setTexto("Vl_LimCredRes", disponivel);
    const Variant lido(m_tela.texto("Vl_LimCredRes"));
    // Refused when the balance minus the sale is below zero: with 300 available a sale of 300
    // leaves 0 and passes, while 350 leaves -50 and is refused. An empty plate passes whatever the
    // balance.
    if (!lido.ehNumerico() || !(lido.paraCurrency() - Vl_VendaAtual < Currency())
        || m_tela.texto("Cd_Veiculo").isEmpty())
        return true;
    CaixaMensagem::atual().mostrar(QStringLiteral("Limite de credito insuficiente, valor disponivel ")
                                       + m_tela.texto("Vl_LimCredRes"),
                                   QStringLiteral("Limite de credito insuficiente"), vbOKOnly, vbExclamation);
    // Emptying the plate fires Cd_Veiculo_Change, which clears the vehicle's data and, for a plate
    // sale, the customer. A disabled plate field is left alone.
    if (m_tela.campo<QWidget>("Cd_Veiculo").isEnabled()) {
        m_tela.setTexto("Cd_Veiculo", QString());
        m_tela.focar("Cd_Veiculo");
    }
    return false;
}

// ---- Customer ----

void IdentificacaoDaVenda::Cd_Cliente_KeyPress(int& KeyAscii)
{
    // '?' and '+' are commands: the key is dropped before the dialog opens, so the character does
    // not land in the field whatever the dialog does.
    if (KeyAscii == '?') {
        KeyAscii = 0;
        semPropagarFalha([this] { buscarCliente(); });
        return;
    }
    if (KeyAscii == '+') {
        KeyAscii = 0;
        incluirCliente();
        return;
    }
    // Digits pass, and so do Backspace and the clipboard keys, which arrive here as characters and
    // would otherwise be refused like letters.
    if (KeyAscii == Backspace || KeyAscii == CtrlC || KeyAscii == CtrlX || KeyAscii == CtrlV
        || (KeyAscii >= '0' && KeyAscii <= '9'))
        return;
    semPropagarFalha([] {
        CaixaMensagem::atual().mostrar(QStringLiteral("Aqui so e permitido a digitacao de Números"),
                                       QStringLiteral("Caractere nao permitido"), vbOKOnly, vbInformation);
    });
    KeyAscii = 0;
}

// The Tab goes to the screen after the key handler returned, so the lost
// focus identifies what was put in the field.
void IdentificacaoDaVenda::enviarTab()
{
    // The screen is also the context object of the queued call, so a call still waiting when the
    // screen is destroyed is dropped.
    QMetaObject::invokeMethod(&m_tela, [tela = &m_tela] { tela->focusNextChild(); }, Qt::QueuedConnection);
}

void IdentificacaoDaVenda::buscarCliente()
{
    // Emptied before the search, so a search closed without a choice leaves no customer in the
    // field rather than the former one.
    m_tela.setTexto("Cd_Cliente", QString());
    const QString condicao = QStringLiteral("Cliente.Cd_PessoaUsuaria = ") + QString::number(empresa());
    BuscaGenerica* busca = BuilderBusca::instancia().FactoryBusca(QStringLiteral("Cliente"), condicao);
    if (!busca)
        return;
    busca->MostrarModal();
    const QStringList retorno = BuilderBusca::instancia().FactoryBusca(QStringLiteral("Cliente"), condicao)->Retorno();
    // The code is the first element of the returned row. An empty result leaves the field empty,
    // and then no Tab is sent and no lookup follows.
    m_tela.setTexto("Cd_Cliente", retorno.isEmpty() ? QString() : retorno.first());
    if (!m_tela.texto("Cd_Cliente").isEmpty())
        enviarTab();
}

// A condition that cannot be read lets the registration open.
void IdentificacaoDaVenda::incluirCliente()
{
    std::optional<int> codigo;
    semPropagarFalha([&] { codigo = uint8_t(condicao()); });
    if (!InclusaoRapidaDeCliente::permitida(codigo))
        return;
    // The field is emptied first, so a registration that fails or is cancelled leaves it empty and
    // the focus and Tab below are skipped.
    semPropagarFalha([this] {
        m_tela.setTexto("Cd_Cliente", QString());
        m_tela.setTexto("Cd_Cliente", InclusaoRapidaDeCliente::registrar(sistema(), &m_tela));
    });
    if (m_tela.texto("Cd_Cliente").isEmpty())
        return;
    m_tela.focar("Cd_Cliente");
    enviarTab();
}

void IdentificacaoDaVenda::cmdIncluirCliente_Click()
{
    // The click took the focus to the button; it has to be back in the customer field for the Tab
    // sent later to leave that field and start the identification.
    m_tela.focar("Cd_Cliente");
    int tecla = '+';
    Cd_Cliente_KeyPress(tecla);
}

void IdentificacaoDaVenda::Cd_Cliente_GotFocus()
{
    protegido("Cd_Cliente_GotFocus", [this] {
        // The 0 that clearing and the failed lookups write stands for no customer, so it is
        // removed before the cashier types.
        if (codigoDigitado(m_tela.texto("Cd_Cliente")) == 0)
            m_tela.setTexto("Cd_Cliente", QString());
        selecionarPasso(1);
    });
}

void IdentificacaoDaVenda::Cd_Cliente_LostFocus()
{
    const QString conexao = rotulo("Cd_Cliente_LostFocus");
    try {
        identificarCliente(conexao);
    } catch (...) {
        // Text that does not convert to a number is no failure for the cashier: the field goes
        // back to 0 without a message.
        if (Erro::atual().numero() == ErroNumero::TipoIncompativel)
            m_tela.setTexto("Cd_Cliente", QStringLiteral("0"));
        else
            m_tela.tratar("Cd_Cliente_LostFocus");
    }
    // identificarCliente closes the connection on its normal path; this covers an error that was
    // raised between its open and its close.
    semPropagarFalha([&] { sistema().FecharConexao(conexao); });
}

// A lookup that names no one leaves the records as they are and the
// identification goes on, also during the automatic sale.
template <class F>
void IdentificacaoDaVenda::seNaoIdentificado(F&& passo)
{
    try {
        passo();
    } catch (...) {
        if (!naoIdentificado(Erro::atual().numero()))
            throw;
    }
}

// Moves the typed code into the coupon and the customer record, looks the customer up, checks the
// balance, and then shows his messages, extra field and commitments. It raises to
// Cd_Cliente_LostFocus, which decides what a failure means.
void IdentificacaoDaVenda::identificarCliente(const QString& conexao)
{
    const bool credito = aCredito(condicao());
    m_tela.RealcarFoco();
    BOCliente& cliente = m_tela.m_cupom->ObBOCliente();
    // Stricter than codigoDigitado: text that is no number raises a type mismatch here instead of
    // counting as 0.
    const int32_t codigo = Variant(m_tela.texto("Cd_Cliente")).paraLong();
    VOCupomFiscal& cupom = m_tela.m_cupom->ObVO();
    cupom.Cd_PessoaUsuaria = empresa();
    cupom.setCd_Cliente(codigo);
    VOCliente& vo = cliente.ObVO();
    vo.Cd_PessoaUsuaria = empresa();
    vo.setCd_Cliente(codigo);
    // A Cd_CgcCpf left by an earlier customer is removed so that the lookup has just the company
    // and the code to go by.
    vo.Cd_CgcCpf.clear();
    sistema().AbrirConexao(conexao);
    seNaoIdentificado([&] { cliente.Consultar(credito, false); });
    // Checked with a sale of zero, so just a balance already below zero is refused; a balance of
    // exactly 0 passes.
    VerificarLimite(Currency());
    // Closed before the messages, so the connection is not held while the cashier reads and
    // answers.
    sistema().FecharConexao(conexao);
    // The vehicle and card rules run this method again for the same sale; the flag keeps the
    // question from coming back until LimparIdentificacaoCliente resets it. In the automatic sale
    // nobody could give the Yes that the loop waits for.
    if (!m_tela.m_baixaAutomatica && !m_mensagemClienteConfirmada && !vo.Nm_InfFreAba.trimmed().isEmpty()) {
        confirmarMensagem(QStringLiteral("Mensagem no cadastro do cliente:'") + vo.Nm_InfFreAba.trimmed()
                              + QStringLiteral("'. Continuar?"),
                          QStringLiteral("Mensagem no cadastro do cliente"));
        m_mensagemClienteConfirmada = true;
    }
    mostrarInstrucoes(InstrucoesDeVenda::doCliente(sistema().ObVO().Ds_PathArquivos, codigo),
                      QStringLiteral("Mensagem do cliente"));
    m_tela.setTexto("Nm_Pessoa", vo.Nm_Pessoa);
    m_tela.campo<QLabel>("LblCampoExtra").setText(vo.Te_LblCampoExtraCF);
    auto& extra = m_tela.campo<TextBox>("Id_CampoExtraCF");
    // A value other than these three leaves the field locked or open as it already was.
    if (vo.Fl_DigCampoExtraCF == NaoDigitarCampoExtra || vo.Fl_DigCampoExtraCF == SimDigitarCampoExtraNaoRestringir
        || vo.Fl_DigCampoExtraCF == SimDigitarCampoExtraRestringir) {
        const bool digitar = vo.Fl_DigCampoExtraCF != NaoDigitarCampoExtra;
        extra.setLocked(!digitar);
        extra.setFocusPolicy(digitar ? Qt::StrongFocus : Qt::NoFocus);
    }
    // Customers not restricted to commitments end here with an empty list. If an entry was shown,
    // clearing it also empties the coupon's Id_Empenho through the list's change rule.
    if (vo.No_RestricaoDeVenda != AtravesDeEmpenho) {
        m_tela.campo<ComboBox>("Id_Empenho").Clear();
        return;
    }
    sistema().AbrirConexao(conexao);
    db::Recordset empenhos = cliente.rsEmpenhoPendente();
    sistema().FecharConexao(conexao);
    // The rows are walked after the connection was closed, so the recordset must not need it any
    // more.
    CarregarEmpenhos(empenhos);
}

// Asked again until the cashier says Yes.
void IdentificacaoDaVenda::confirmarMensagem(const QString& mensagem, const QString& titulo)
{
    // The second button, No, is the default, so pressing Enter without reading only brings the
    // question back.
    while (CaixaMensagem::atual().mostrar(mensagem, titulo, vbYesNo, vbInformation, vbDefaultButton2) != vbYes) {
    }
}

void IdentificacaoDaVenda::mostrarInstrucoes(const QString& arquivo, const QString& titulo)
{
    // Shows nothing when no viewer was set, when the path is empty or when the file does not
    // exist.
    if (m_mostrarRTTF && !arquivo.isEmpty() && QFileInfo::exists(arquivo))
        m_mostrarRTTF(arquivo, titulo);
}

// Each open commitment as its label and identifier, its row's position as
// the entry's data; the list open only with an entry, none chosen.
void IdentificacaoDaVenda::CarregarEmpenhos(db::Recordset& rs)
{
    protegido("CarregarEmpenhos", [&] {
        auto& lista = m_tela.campo<ComboBox>("Id_Empenho");
        lista.Clear();
        for (int posicao = 0; !rs.Eof(); rs.MoveNext(), ++posicao) {
            // Id_Empenho_Change takes the identifier back out of this text by its last hyphen, so
            // the identifier has to stay at the end.
            lista.AddItem(rs.valor(QStringLiteral("Ds_IdentificadorEmpenhoNaVenda")).paraString().trimmed()
                          + QStringLiteral(" - ") + rs.valor(QStringLiteral("Id_Empenho")).paraString().trimmed());
            lista.setItemData(lista.NewIndex(), posicao);
        }
        lista.setListIndex(-1);
        lista.setEnabled(lista.ListCount() > 0);
    });
}

// ---- Vehicle ----

void IdentificacaoDaVenda::Cd_Veiculo_Change()
{
    protegido("Cd_Veiculo_Change", [this] {
        const QString placa = m_tela.texto("Cd_Veiculo");
        const QString comHifen = Placa::comHifen(placa);
        if (comHifen != placa) {
            // Writing the corrected plate fires this rule again, and that inner run does the
            // clearing below; this one just returns. The recursion ends because the corrected text
            // already has its hyphen and comes back unchanged.
            m_tela.setTexto("Cd_Veiculo", comHifen);
            return;
        }
        // Brand and colour belong to the former plate and stay empty until the lookup on lost
        // focus.
        m_tela.setTexto("Nm_Marca", QString());
        m_tela.setTexto("Nm_Cor", QString());
        // In a plate sale the customer is the vehicle's owner, so a changed plate makes the shown
        // customer stale. In other conditions he was chosen separately and stays.
        if (condicao() == Tp_VendaACreditoPlaca) {
            m_tela.setTexto("Cd_Cliente", QStringLiteral("0"));
            m_tela.setTexto("Nm_IdCliente", QString());
        }
    });
    // Outside the guard, so the banner is refreshed also after a failure that was shown and after
    // the early return above, which leaves just the lambda.
    comunicar();
}

void IdentificacaoDaVenda::Cd_Veiculo_GotFocus()
{
    protegido("Cd_Veiculo_GotFocus", [this] { selecionarPasso(0); });
}

void IdentificacaoDaVenda::Cd_Veiculo_LostFocus()
{
    const QString conexao = rotulo("Cd_Veiculo_LostFocus");
    try {
        identificarVeiculo(conexao);
    } catch (...) {
        if (Erro::atual().numero() == ErroNumero::TipoIncompativel)
            m_tela.setTexto("Cd_Veiculo", QString());
        else
            m_tela.tratar("Cd_Veiculo_LostFocus");
    }
    semPropagarFalha([&] { sistema().FecharConexao(conexao); });
    comunicar();
}

// Looks up the plate, shows the vehicle and, except in a card sale, takes its owner as the
// customer. It ends by running the customer's own rule, so a plate alone loads both records.
void IdentificacaoDaVenda::identificarVeiculo(const QString& conexao)
{
    const bool credito = condicao() == Tp_VendaACreditoPlaca;
    m_tela.RealcarFoco();
    BOVeiculo& veiculo = m_tela.m_cupom->ObBOVeiculo();
    const QString placa = m_tela.texto("Cd_Veiculo");
    // The plate goes into the coupon before the lookup, so the coupon keeps it even when no
    // vehicle has it.
    m_tela.m_cupom->ObVO().Cd_Veiculo = placa;
    VOVeiculo& vo = veiculo.ObVO();
    vo.Cd_PessoaUsuaria = empresa();
    vo.Cd_Veiculo = placa;
    bool identificado = true;
    sistema().AbrirConexao(conexao);
    try {
        veiculo.Consultar(credito);
    } catch (...) {
        // A plate that names no vehicle lets the rest of the identification go on; another kind of
        // error goes up to Cd_Veiculo_LostFocus.
        if (!naoIdentificado(Erro::atual().numero()))
            throw;
        identificado = false;
    }
    sistema().FecharConexao(conexao);
    // A plate of no vehicle shows what the record holds, for every condition.
    if (!identificado)
        preencherComVeiculo();
    if (!m_tela.m_baixaAutomatica && !vo.Nm_InfFreAba.trimmed().isEmpty())
        confirmarMensagem(QStringLiteral("Mensagem no cadastro do veiculo:'") + vo.Nm_InfFreAba.trimmed()
                              + QStringLiteral("'. Continuar?"),
                          QStringLiteral("Mensagem no cadastro do veiculo"));
    mostrarInstrucoes(InstrucoesDeVenda::doVeiculo(sistema().ObVO().Ds_PathArquivos, placa),
                      QStringLiteral("Mensagem do veículo"));
    m_tela.setTexto("Nm_Marca", vo.Nm_Marca);
    m_tela.setTexto("Nm_Cor", vo.Nm_Cor);
    // In a card sale the card names the customer, so a vehicle that was found must not overwrite
    // him.
    if (condicao() != Tp_VendaACreditoCartao)
        preencherComVeiculo();
    // Reads the customer field as it now stands, so it has to come after the owner's code was
    // written.
    Cd_Cliente_LostFocus();
}

// The owner as the customer, and the balance for both.
void IdentificacaoDaVenda::preencherComVeiculo()
{
    const VOVeiculo& vo = m_tela.m_cupom->ObBOVeiculo().ObVO();
    m_tela.setTexto("Nm_Marca", vo.Nm_Marca);
    m_tela.setTexto("Nm_Cor", vo.Nm_Cor);
    // ligar binds no change rule to Cd_Cliente, so this shows the code without loading the
    // customer; identificarVeiculo does that afterwards through Cd_Cliente_LostFocus.
    m_tela.setTexto("Cd_Cliente", QString::number(vo.Cd_Cliente()));
    m_tela.setTexto("Nm_IdCliente", vo.Nm_IdCliente);
    VerificarLimite(Currency());
}

// ---- Step buttons ----

// The pages from the step up to the seller's open, the others closed; the
// step's field takes the focus when it can.
void IdentificacaoDaVenda::abrirPassos(int primeiro, const char* foco)
{
    // Starting at step 1 opens pages 1 and 2 and closes 0, 3 and 4. The panels are switched before
    // the focus is moved, because a disabled panel's field cannot take it.
    for (int i = 0; i < 5; ++i)
        m_tela.painelDoPasso(i).setEnabled(i >= primeiro && i <= 2);
    m_tela.focar(foco);
}

void IdentificacaoDaVenda::cmdIdentificarTipo_Click()
{
    protegido("cmdIdentificarTipo_Click", [this] { abrirPassos(0, "Tp_Venda"); });
}

void IdentificacaoDaVenda::cmdIdentificarCliente_Click()
{
    protegido("cmdIdentificarCliente_Click", [this] { abrirPassos(1, "Cd_Cliente"); });
}

void IdentificacaoDaVenda::cmdIdentificarVendedor_Click()
{
    protegido("cmdIdentificarVendedor_Click", [this] { abrirPassos(2, "Cd_Vendedor"); });
}

// ---- Card ----

void IdentificacaoDaVenda::Cd_TipoCartao_Change()
{
    protegido("Cd_TipoCartao_Change", [this] {
        const auto& tipos = m_tela.campo<ComboBox>("Cd_TipoCartao");
        // No entry chosen counts as type 0, which means no card: the number is emptied and locked
        // until a type is picked.
        const int tipo = tipos.ListIndex() < 0 ? 0 : tipos.ItemData(tipos.ListIndex());
        auto& numero = m_tela.campo<TextBox>("Cd_Cartao");
        if (tipo == 0)
            numero.setText(QString());
        numero.setLocked(tipo == 0);
    });
}

void IdentificacaoDaVenda::Cd_Cartao_Change()
{
    const QString conexao = rotulo("Cd_Cartao_Change");
    {
        // The inner block ends the guard's life before the connection is closed and the banner
        // refreshed.
        const Formulario::BusyGuard ocupado(m_tela);
        try {
            identificarCartao(conexao);
        } catch (...) {
            const int32_t numero = Erro::atual().numero();
            // The lookup runs at each change of the number, so a miss is expected while it is
            // being typed; it resets the customer instead of showing a message.
            if (naoIdentificado(numero)) {
                m_tela.setTexto("Cd_Cliente", QStringLiteral("0"));
                m_tela.setTexto("Nm_IdCliente", QString());
            } else if (!m_tela.m_baixaAutomatica) {
                m_tela.registrar(Erro::atual(), "Cd_Cartao_Change", true);
            }
        }
    }
    semPropagarFalha([&] { sistema().FecharConexao(conexao); });
    comunicar();
}

// Looks up the card by type and number, takes its holder as the customer and then records the card
// in the sale.
void IdentificacaoDaVenda::identificarCartao(const QString& conexao)
{
    const auto& tipos = m_tela.campo<ComboBox>("Cd_TipoCartao");
    const int32_t tipo = tipos.ListIndex() < 0 ? 0 : tipos.ItemData(tipos.ListIndex());
    const int32_t numero = codigoDigitado(m_tela.texto("Cd_Cartao"));
    {
        BOCartao cartao;
        cartao.setObBOSistema(&sistema());
        VOCartao& vo = cartao.ObVO();
        vo.Cd_PessoaUsuaria = empresa();
        vo.Cd_TipoCartao = tipo;
        vo.Cd_Cartao = numero;
        // There is no matching close in this method: Cd_Cartao_Change closes the label after both
        // a hit and a miss.
        sistema().AbrirConexao(conexao);
        cartao.Consultar(false);
        m_tela.setTexto("Cd_Cliente", QString::number(vo.Cd_Cliente));
        m_tela.setTexto("Nm_IdCliente", vo.Nm_Pessoa);
    }
    // Loads the customer just written; the card's own record has already gone out of scope.
    Cd_Cliente_LostFocus();
    // Reached just when the lookup succeeded, since a miss raises before it; a half-typed number
    // is therefore never recorded in the sale.
    VOVendaCartaoPorCupomFiscal& venda = m_tela.m_cupom->ObBOVendaCartaoPorCupomFiscal().ObVO();
    venda.Cd_PessoaUsuaria = empresa();
    venda.Cd_TipoCartao = tipo;
    venda.Cd_Cartao = numero;
}

// ---- Seller ----

void IdentificacaoDaVenda::Cd_Vendedor_Change()
{
    protegido("Cd_Vendedor_Change", [this] {
        // The coupon gets the code before its seller is asked for the name; in the reverse order
        // the name would be asked for while the former code was still there.
        m_tela.m_cupom->ObVO().Cd_Vendedor = codigoDigitado(m_tela.texto("Cd_Vendedor"));
        m_tela.setTexto("Nm_Vendedor", m_tela.m_cupom->ObBOVendedor().ObVO().Nm_Pessoa);
    });
}

// The cashier is proposed for a field left without a seller.
void IdentificacaoDaVenda::Cd_Vendedor_GotFocus()
{
    // Three separate guards, so that a failure to highlight or to turn the page does not keep the
    // cashier from being proposed.
    semPropagarFalha([this] { m_tela.RealcarFoco(); });
    semPropagarFalha([this] { m_tela.m_passos->mostrarPagina(2); });
    semPropagarFalha([this] {
        if (codigoDigitado(m_tela.texto("Cd_Vendedor")) == 0)
            m_tela.setTexto("Cd_Vendedor", QString::number(Vexo::ObBOCaixa()->ObVO().Cd_Funcionario()));
    });
}

void IdentificacaoDaVenda::Cd_Vendedor_KeyPress(int& KeyAscii)
{
    if (KeyAscii != '?')
        return;
    KeyAscii = 0;
    // Emptied before the search, so without a choice the field stays empty and no Tab is sent.
    semPropagarFalha([this] { m_tela.setTexto("Cd_Vendedor", QString()); });
    const QString condicao = QStringLiteral("Funcionario.Cd_PessoaUsuaria = ") + QString::number(empresa());
    semPropagarFalha([&] {
        BuilderBusca::instancia().FactoryBusca(QStringLiteral("Funcionario"), condicao)->MostrarModal();
    });
    semPropagarFalha([&] {
        const QStringList retorno =
            BuilderBusca::instancia().FactoryBusca(QStringLiteral("Funcionario"), condicao)->Retorno();
        m_tela.setTexto("Cd_Vendedor", retorno.isEmpty() ? QString() : retorno.first());
    });
    if (!m_tela.texto("Cd_Vendedor").isEmpty())
        enviarTab();
}

// ---- Field handlers ----

void IdentificacaoDaVenda::Tp_Venda_GotFocus()
{
    protegido("Tp_Venda_GotFocus", [this] {
        selecionarPasso(0);
        // The condition's rule runs on entry too, not just when the choice changes.
        m_tela.Tp_Venda_Change();
        // The empty tag lets Tp_Venda_KeyPress open the list once more at the next key.
        m_tela.campo<ComboBox>("Tp_Venda").setTag(QString());
    });
}

// The list opens itself at the first key after it got the focus; the key
// goes on to it.
void IdentificacaoDaVenda::Tp_Venda_KeyPress()
{
    auto& lista = m_tela.campo<ComboBox>("Tp_Venda");
    if (!lista.Tag().isEmpty())
        return;
    // The tag marks the list as already opened, so later keys go to it without opening it again;
    // Tp_Venda_GotFocus removes the mark.
    lista.setTag(QStringLiteral("Expandido"));
    static_cast<QComboBox&>(lista).showPopup();
}

// A text that is no number leaves the odometer as it was.
void IdentificacaoDaVenda::No_Hodometro_Change()
{
    try {
        const QString texto = m_tela.texto("No_Hodometro").trimmed();
        // An empty field is tested apart and stores 0, so erasing the text does erase the odometer
        // instead of keeping the last value.
        m_tela.m_cupom->ObVO().No_Km = texto.isEmpty() ? 0 : Variant(texto).paraLong();
    } catch (...) {
        if (Erro::atual().numero() != ErroNumero::TipoIncompativel)
            m_tela.tratar("No_Hodometro_Change");
    }
    comunicar();
}

void IdentificacaoDaVenda::Nm_IdCliente_Change()
{
    protegido("Nm_IdCliente_Change",
              [this] { m_tela.m_cupom->ObVO().Nm_IdCliente = m_tela.texto("Nm_IdCliente").trimmed(); });
    comunicar();
}

void IdentificacaoDaVenda::Id_CampoExtraCF_Change()
{
    protegido("Id_CampoExtraCF_Change",
              [this] { m_tela.m_cupom->ObVO().Id_CampoExtraCF = m_tela.texto("Id_CampoExtraCF").trimmed(); });
    comunicar();
}

// The identifier is what follows the entry's last hyphen.
void IdentificacaoDaVenda::Id_Empenho_Change()
{
    protegido("Id_Empenho_Change", [this] {
        // "Lote 2 - 15" splits into "Lote 2 " and " 15" and gives 15. Text without a hyphen, such
        // as that of a cleared list, gives an empty identifier.
        const QStringList partes = m_tela.texto("Id_Empenho").split(QLatin1Char('-'));
        m_tela.m_cupom->ObVO().Id_Empenho = partes.size() < 2 ? QString() : partes.last().trimmed();
    });
}

// ---- Agreement-card pendencies ----

// Never raises: a failure is reported and the sale sent back to its
// condition step.
bool IdentificacaoDaVenda::SolucaoPendenciasCartaoConvenio()
{
    const QString conexao = rotulo("SolucaoPendenciasCartaoConvenio");
    bool liberada = false;
    try {
        liberada = resolverPendencias(conexao);
    } catch (...) {
        m_tela.registrar(Erro::atual(), "SolucaoPendenciasCartaoConvenio", true);
        // Leads back to the condition step with its panel open, so another condition can be
        // chosen; the interface then gets a turn to show it.
        cmdIdentificarTipo_Click();
        Relogio::atual().cederInterface();
    }
    semPropagarFalha([&] { sistema().FecharConexao(conexao); });
    return liberada;
}

// The pendencies counted are those of the last read: approvals made since
// still count when the cashier declines or a request is refused.
bool IdentificacaoDaVenda::resolverPendencias(const QString& conexao)
{
    // Reads the card's pendencies, offers to have them authorised one by one, and reads again
    // after a full pass. It ends with true when a read finds none; a No or a refusal ends it with
    // the answer the card type's allowance gives.
    BOCartao& cartao = m_tela.m_cupom->ObBOVendaCartaoPorCupomFiscal().ObBOCartao();
    std::unique_ptr<BOTipoCartao> tipo;
    for (;;) {
        sistema().AbrirConexao(conexao);
        // A reference to a recordset the card object keeps, not a copy; it is walked below after
        // the connection was closed.
        db::Recordset& rs = cartao.rsPendencias();
        sistema().FecharConexao(conexao);
        const int pendentes = rs.RecordCount();
        if (pendentes == 0)
            return true;
        // The card type is read once, at the first pass that finds a pendency, and kept for the
        // following passes.
        if (!tipo) {
            tipo = std::make_unique<BOTipoCartao>();
            tipo->setObBOSistema(&sistema());
            const auto& tipos = m_tela.campo<ComboBox>("Cd_TipoCartao");
            if (tipos.ListIndex() < 0)
                throw Erro::doRuntime(381);
            tipo->ObVO().Cd_TipoCartao = tipos.ItemData(tipos.ListIndex());
            sistema().AbrirConexao(conexao);
            tipo->Consultar(false);
            sistema().FecharConexao(conexao);
        }
        // The allowance itself is not reached: with 3 permitted, 2 pending let the sale go on and
        // 3 do not. With 0 permitted a single pendency blocks it.
        const bool permitida = pendentes < tipo->ObVO().Qt_PendenciasPermitidas;
        const bool uma = pendentes == 1;
        const QString pergunta =
            uma ? QStringLiteral("Existe 1 pendencia para esse cartão, você gostaria de tentar obter autorização para "
                                 "essa venda?")
                : QStringLiteral("Existem %1 pendencias para esse cartão, você gostaria de tentar obter autorização "
                                 "para essas vendas?")
                      .arg(pendentes);
        if (CaixaMensagem::atual().mostrar(pergunta,
                                           uma ? QStringLiteral("Resolver pendencia?")
                                               : QStringLiteral("Resolver pendencias?"),
                                           vbYesNo, vbQuestion)
            != vbYes)
            return permitida;
        while (!rs.Eof()) {
            if (!aprovarPendencia(rs, conexao))
                return permitida;
            // Moved before the message, because Eof then tells whether another pendency follows
            // and picks the text.
            rs.MoveNext();
            CaixaMensagem::atual().mostrar(
                rs.Eof() ? QStringLiteral("Pendencia aprovada, NÃO existe outra pendencia.")
                         : QStringLiteral("Pendencia aprovada, o sistema vai iniciar o processamento da próxima."),
                QStringLiteral("Pendencia aprovada"), vbOKOnly, vbInformation);
        }
    }
}

// The sale of the row's coupon asked again; its approval stored at once.
bool IdentificacaoDaVenda::aprovarPendencia(db::Recordset& rs, const QString& conexao)
{
    // A coupon object of its own, so loading the old sale does not disturb the one on the screen.
    BOCupomFiscal cupom;
    cupom.setObBOSistema(&sistema());
    VOCupomFiscal& vo = cupom.ObVO();
    // These four values of the row identify the old coupon for the lookup.
    vo.Cd_PessoaUsuaria = rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
    vo.No_Impressora = uint8_t(rs.valor(QStringLiteral("No_Impressora")).paraLong());
    vo.No_CupomFiscal = rs.valor(QStringLiteral("No_CupomFiscal")).paraLong();
    vo.setDt_Emissao(rs.valor(QStringLiteral("Dt_Emissao")).paraData());
    sistema().AbrirConexao(conexao);
    cupom.Consultar(false);
    sistema().FecharConexao(conexao);
    // Asked with the connection closed. A refusal leaves the stored sale untouched and ends the
    // caller's loop.
    if (!cupom.VendaCartaoConvenioAutorizada())
        return false;
    BOVendaCartaoPorCupomFiscal& venda = cupom.ObBOVendaCartaoPorCupomFiscal();
    venda.ObVO().Ic_Aprovado = true;
    venda.ObVO().setDt_Aprovacao(Data::semHora(Relogio::atual().agora()));
    sistema().AbrirConexao(conexao);
    venda.Salvar();
    sistema().FecharConexao(conexao);
    return true;
}

// ---- Credit check ----

void IdentificacaoDaVenda::CmdVerificarCredito_Click()
{
    const QString conexao = rotulo("CmdVerificarCredito_Click");
    // verificarCredito closes the connection on its own returns, so this close is needed just
    // after a failure.
    if (!protegido("CmdVerificarCredito_Click", [&] { verificarCredito(conexao); }))
        semPropagarFalha([&] { sistema().FecharConexao(conexao); });
}

void IdentificacaoDaVenda::verificarCredito(const QString& conexao)
{
    // The plate is identified anew, so the check works on the vehicle and customer of the text now
    // in the field.
    Cd_Veiculo_LostFocus();
    Relogio::atual().cederInterface();
    BOCupomFiscal& cupom = *m_tela.m_cupom;
    if (cupom.ObVO().Cd_Veiculo.isEmpty())
        return;
    // Closes the connection before the message waits for an answer. Its first use comes before the
    // connection is opened.
    const auto naoLiberado = [&] {
        sistema().FecharConexao(conexao);
        CaixaMensagem::atual().mostrar(QStringLiteral("Veículo não cadastrado"), QStringLiteral("Não liberado"),
                                       vbOKOnly, vbInformation);
    };
    if (cupom.ObVO().Cd_Cliente() == 0)
        return naoLiberado();
    sistema().AbrirConexao(conexao);
    const VOCliente& cliente = cupom.ObBOCliente().Consultar(true, false);
    // A customer without Fl_CupomAssinado gets the same answer as a plate without a customer.
    if (!cliente.Fl_CupomAssinado)
        return naoLiberado();
    const VOVeiculo& veiculo = cupom.ObBOVeiculo().Consultar(true);
    sistema().FecharConexao(conexao);
    Currency disponivel;
    // A sale that is not released ends here with no message from this method.
    if (!cupom.VendaEstaLiberada(disponivel))
        return;
    // The available amount is shown just when the vehicle or the customer has a limit above zero;
    // otherwise the figure would have no limit behind it.
    const QString texto = veiculo.Vl_Limite > Currency() || cliente.Vl_Limite > Currency()
                              ? QStringLiteral("Venda liberada, limite disponivel:")
                                    + FormatoBR::numero(disponivel, FormatoDoSaldo)
                              : QStringLiteral("Venda liberada");
    CaixaMensagem::atual().mostrar(texto, QStringLiteral("Venda liberada"), vbOKOnly, vbInformation);
}

// ---- Clearing and the unknown plate ----

void IdentificacaoDaVenda::LimparIdentificacaoCliente()
{
    protegido("LimparIdentificacaoCliente", [this] {
        m_tela.setTexto("Cd_Veiculo", QString());
        m_tela.setTexto("No_Hodometro", QString());
        m_tela.setTexto("Cd_Cliente", QStringLiteral("0"));
        // ligar gives the customer's code no change rule, so the rule is called directly to bring
        // the coupon and the dependent fields in line with code 0.
        Cd_Cliente_LostFocus();
        m_tela.setTexto("Tx_Desconto", QStringLiteral("0"));
        m_tela.setTexto("Nm_IdCliente", QString());
        m_tela.setTexto("Id_CampoExtraCF", QString());
        m_tela.setTexto("Vl_LimCredRes", QStringLiteral("0"));
        auto& tipos = m_tela.campo<ComboBox>("Cd_TipoCartao");
        // Selecting the first entry of an empty list is avoided by the count.
        if (tipos.ListCount() > 0)
            tipos.setListIndex(0);
        m_tela.setTexto("Cd_Cartao", QString());
        m_tela.setTexto("Cd_Vendedor", QString());
        m_tela.campo<OptionButton>("Ic_Aprovado").setChecked(false);
        m_tela.setTexto("Dt_Aprovacao", QString());
        // The records are reset after the fields, because the rules fired by the fields write into
        // them.
        m_tela.m_cupom->ObBOCliente().ObVO().Default();
        m_tela.m_cupom->ObBOVeiculo().ObVO().Default();
        // Reset last: the call of Cd_Cliente_LostFocus above still finds the flag set and does not
        // repeat a message already confirmed.
        m_mensagemClienteConfirmada = false;
    });
}

// A plate another station registered at the same moment is registered.
bool IdentificacaoDaVenda::SalvarVeiculo()
{
    const QString placa = m_tela.texto("Cd_Veiculo");
    // A sale without a plate has nothing to register. The method returns true or raises; it never
    // returns false.
    if (placa.trimmed().isEmpty())
        return true;
    const QString conexao = rotulo("SalvarVeiculo");
    try {
        sistema().AbrirConexao(conexao);
        BOVeiculo& veiculo = m_tela.m_cupom->ObBOVeiculo();
        VOVeiculo& vo = veiculo.ObVO();
        vo.Cd_PessoaUsuaria = empresa();
        vo.Cd_Veiculo = placa;
        bool cadastrado = false;
        semRegistro([&] {
            veiculo.Consultar(false);
            // Reached just when the read did not raise, so a missing row leaves the flag false.
            cadastrado = true;
        });
        if (!cadastrado) {
            // The key is written again after the read that found nothing, so the save does not
            // depend on what that read left in the record.
            vo.Cd_PessoaUsuaria = empresa();
            vo.Cd_Veiculo = placa;
            vo.setCd_Cliente(codigoDigitado(m_tela.texto("Cd_Cliente")));
            vo.Nm_Cor = QStringLiteral("-");
            vo.Nm_Marca = QStringLiteral("-");
            vo.No_SituacaoCredito = 3;
            vo.Ds_SituacaoCredito = QStringLiteral("INCLUSÃO AUTOMÁTICA P/EMISSÃO DE CUPOM ACERTADO");
            semRegistro([&] {
                try {
                    veiculo.Salvar();
                } catch (const Erro& e) {
                    // The unique key was taken between the read and this save, which means the
                    // plate is now there as wanted.
                    if (e.numero() != ErroNumero::ViolacaoIntegridade)
                        throw;
                }
            });
        }
        sistema().FecharConexao(conexao);
    } catch (...) {
        Erro e = Erro::atual();
        // Adds this routine to the error's source before raising it, so the caller's report shows
        // the path.
        e.acrescentarFonte(QStringLiteral("->CupomFiscal.SalvarVeiculo"));
        throw e;
    }
    return true;
}

// A read or save the rules refuse, or that finds no row, is no failure.
template <class F>
void IdentificacaoDaVenda::semRegistro(F&& passo)
{
    try {
        passo();
    } catch (...) {
        // Narrower than seNaoIdentificado: a key that was not given still goes up as an error
        // here.
        const int32_t numero = Erro::atual().numero();
        if (numero != ErroNumero::RegistroNaoEncontrado && numero != ErroNumero::Validacao)
            throw;
    }
}
