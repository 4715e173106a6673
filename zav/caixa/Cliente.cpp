/*
 * Runs a modal customer form: the constructor builds the controls and wires their events, loading
 * fills the lists and sets the fields that depend on them, and saving copies the screen into a
 * BOCliente record. Under a lock on the document, saving then updates a stored customer, turns a
 * stored person into a customer, or inserts a new one. The result leaves through m_retorno, set
 * just before the form hides. A failure while saving is reported by the base class and leaves the
 * form open, with m_retorno as it was.
 */
#include "Cliente.h"

#include "BOCliente.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "Enumeracoes.h"
#include "LoadCombo.h"
#include "MaskEdBox.h"
#include "TextBox.h"
#include "TransacaoAberta.h"
#include "VOCliente.h"
#include "VOSistema.h"
#include "Variant.h"
#include "Vexo.h"

#include <QLabel>
#include <QPushButton>

namespace {

const char* const Nome = "Cliente";
constexpr int PessoaFisica = 1;
constexpr int PessoaJuridica = 2;
const QString Isento = QStringLiteral("ISENTO");

}  // namespace

Cliente::Cliente(BOSistema& sistema, QWidget* pai) : DialogoDoCaixa(Nome, sistema, pai)
{
    setWindowTitle(QStringLiteral("Cliente (Inclusão)"));
    montar({
        {"Lbl(2)", TipoControle::Label, QStringLiteral("Tipo"), -1, {120, 120, 2400, 255}},
        {"No_TipoPessoa", TipoControle::ComboBox, {}, 0, {120, 360, 2400, 315}},
        {"Lbl(3)", TipoControle::Label, QStringLiteral("CNPJ/CPF"), -1, {2640, 120, 2400, 255}},
        {"Cd_CgcCpf", TipoControle::MaskEdBox, {}, 1, {2640, 360, 2400, 315}},
        {"Lbl(61)", TipoControle::Label, QStringLiteral("Insc.Estadual"), -1, {5160, 120, 2000, 255}},
        {"Cd_IestRg", TipoControle::MaskEdBox, {}, 2, {5160, 360, 2000, 315}},
        {"Lbl(1)", TipoControle::Label, QStringLiteral("Nome"), -1, {120, 780, 7040, 255}},
        {"Nm_Pessoa", TipoControle::TextBox, {}, 3, {120, 1020, 7040, 315}, {}, 45},
        {"Lbl(0)", TipoControle::Label, QStringLiteral("Endereço"), -1, {120, 1440, 7040, 255}},
        {"Ds_Complemento", TipoControle::TextBox, {}, 4, {120, 1680, 7040, 315}, {}, 50},
        {"Label1", TipoControle::Label, QStringLiteral("UF"), -1, {120, 2100, 2400, 255}},
        {"Cd_Uf", TipoControle::ComboBox, {}, 5, {120, 2340, 2400, 315}},
        {"Lbl(9)", TipoControle::Label, QStringLiteral("Cidade"), -1, {2640, 2100, 4520, 255}},
        {"Cd_Cidade", TipoControle::ComboBox, {}, 6, {2640, 2340, 4520, 315}},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 7, {120, 2880, 3400, 375}},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 8,
         {3760, 2880, 3400, 375}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(7400, 3700);
    m_tipo = controle<ComboBox>("No_TipoPessoa");
    m_uf = controle<ComboBox>("Cd_Uf");
    m_cidade = controle<ComboBox>("Cd_Cidade");
    m_documento = controle<MaskEdBox>("Cd_CgcCpf");
    m_inscricao = controle<MaskEdBox>("Cd_IestRg");
    m_tipo->setToolTip(QStringLiteral("Tipo do cliente Física ou Jurídica"));
    const QString tipos[] = {QStringLiteral("SELECIONE ->"), QStringLiteral("FÍSICA"), QStringLiteral("JURÍDICA")};
    // The item data equals the loop index, so 0 is the prompt, 1 PessoaFisica and 2
    // PessoaJuridica. The handlers and the saved record use this code, so the order of the texts
    // must match the constants.
    for (int i = 0; i < 3; ++i) {
        m_tipo->AddItem(tipos[i]);
        m_tipo->setItemData(m_tipo->NewIndex(), i);
    }
    ligar(m_inscricao, LostFocus, "Cd_IestRg_LostFocus", &Cliente::Cd_IestRg_LostFocus);
    connect(m_tipo, &ComboBox::Click, this, &Cliente::No_TipoPessoa_Click);
    connect(m_uf, &ComboBox::Click, this, &Cliente::Cd_Uf_Click);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &Cliente::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked,
          "cmdFecharSemGravar_Click", &Cliente::cmdFecharSemGravar_Click);
}

Cliente::~Cliente() = default;

bool Cliente::Form_Load()
{
    protegido("Form_Load", [&] {
        // The states are loaded before Cd_Uf_Click, which reads the list's current entry. Both
        // click handlers are called directly so that the dependent fields are right whether or not
        // filling the lists raises a Click.
        LoadCombo::CarregaComboBox(m_sistema.ObVO(), Vexo::gravador(), *m_uf);
        Cd_Uf_Click();
        m_tipo->setListIndex(0);
        No_TipoPessoa_Click();
    });
    // The result is true even when the body above failed, because protegido reports the failure
    // and swallows it.
    return true;
}

// The document's label and pattern follow the type; only a company has a
// state registration.
void Cliente::No_TipoPessoa_Click()
{
    protegido("No_TipoPessoa_Click", [&] {
        // A list with nothing chosen counts as type 0, the same as the prompt: the label reads
        // CPF/CNPJ, the mask is empty and the state registration is disabled.
        const int tipo = m_tipo->ListIndex() < 0 ? 0 : m_tipo->ItemData(m_tipo->ListIndex());
        const char* rotulo = tipo == PessoaFisica ? "CPF" : tipo == PessoaJuridica ? "CNPJ" : "CPF/CNPJ";
        controle<QLabel>("Lbl(3)")->setText(QLatin1String(rotulo));
        m_documento->setMask(tipo == PessoaFisica     ? QStringLiteral("###.###.###-##")
                             : tipo == PessoaJuridica ? QStringLiteral("##.###.###/####-##")
                                                      : QString());
        // The casts give both entries one type; a QLabel pointer and a MaskEdBox pointer together
        // would not form a list the loop can deduce.
        for (QWidget* w : {static_cast<QWidget*>(controle<QLabel>("Lbl(61)")), static_cast<QWidget*>(m_inscricao)})
            w->setEnabled(tipo == PessoaJuridica);
    });
}

void Cliente::Cd_Uf_Click()
{
    // A failure here is reported under the routine name Cd_Uf_Change, which is the one to look for
    // in the log.
    protegido("Cd_Uf_Change", [&] {
        // The city is disabled first, so the early return for no state, or for an entry with code
        // 0, leaves it that way.
        m_cidade->setEnabled(false);
        if (m_uf->ListIndex() < 0 || m_uf->ItemData(m_uf->ListIndex()) == 0)
            return;
        m_cidade->setEnabled(true);
        // The cities are limited to the chosen state: item data 35 gives the condition " Where
        // Cd_Uf = 35". The leading blank separates it from whatever text it is appended to.
        LoadCombo::CarregaComboBox(m_sistema.ObVO(), Vexo::gravador(), *m_cidade,
                                   QStringLiteral(" Where Cd_Uf = %1").arg(m_uf->ItemData(m_uf->ListIndex())));
    });
}

void Cliente::Cd_IestRg_LostFocus()
{
    // The trimmed copy serves the test only. Blank text and exactly "ISENTA" become "ISENTO";
    // anything else stays as typed, outer blanks included.
    const QString texto = m_inscricao->Text().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("ISENTA"))
        m_inscricao->setText(Isento);
}

// Throws error 381 through itemEscolhido when a list has no entry chosen, leaving the record
// filled only up to that field. The type list's prompt does count as a chosen entry and gives 0
// without an error.
void Cliente::preencher(VOCliente& vo, bool novo) const
{
    vo.Cd_PessoaUsuaria = empresa();
    vo.No_TipoPessoa = Variant(itemEscolhido(*m_tipo)).paraByte();
    vo.Cd_CgcCpf = m_documento->Text();
    vo.Cd_IEstRg = m_inscricao->Text();
    vo.Nm_Pessoa = controle<TextBox>("Nm_Pessoa")->Text();
    vo.Ds_Complemento = controle<TextBox>("Ds_Complemento")->Text();
    vo.Cd_UF = itemEscolhido(*m_uf);
    vo.Cd_Cidade = itemEscolhido(*m_cidade);
    // On an update the field is not touched, so the credit situation already in the record is the
    // one that goes to Alterar.
    if (novo)
        vo.No_SituacaoCredito = SituacaoCreditoADefinir;
}

// The document is held from its lookup to the insert: two tills
// registering one document meet at its lock, and the second finds the
// first's customer. The question is asked once it is released.
void Cliente::cmdGravarFechar_Click()
{
    protegido("cmdGravarFechar_Click", [&] {
        BOCliente cliente;
        cliente.setObBOSistema(&m_sistema);
        VOCliente& vo = cliente.ObVO();
        // The screen is read before the connection opens, so a list without a choice fails before
        // any database work starts. It also puts the document in the record for the lock and the
        // lookups below.
        preencher(vo, true);
        VOSistema& sistema = m_sistema.ObVO();
        // The connection is declared before the transaction, so when an exception unwinds the
        // block the transaction is destroyed first.
        ConexaoAberta conexao(sistema, rotulo("cmdGravarFechar_Click"));
        TransacaoAberta transacao(sistema, rotulo("cmdGravarFechar_Click"));
        cliente.TravarDocumento();
        if (cliente.CnpjOuCpfCadastradoComoCliente()) {
            cliente.Consultar(true, false);
            transacao.gravar();
            conexao.fechar();
            // The second button, No, is the default, so an Enter pressed by habit does not alter
            // the customer. After No the code still reaches the end and returns the existing
            // customer.
            if (CaixaMensagem::atual().mostrar(QStringLiteral("Cliente cadastrado, deseja alterar?"),
                                               QStringLiteral("Cliente Cadastrado"), vbYesNo, vbQuestion,
                                               vbDefaultButton2)
                == vbYes) {
                preencher(vo, false);
                // The first connection was closed before the question, so the update needs one of
                // its own.
                ConexaoAberta alteracao(sistema, rotulo("cmdGravarFechar_Click"));
                cliente.Alterar(false);
                alteracao.fechar();
            }
        } else {
            // This runs inside the same transaction as the lock and before Incluir, which inserts
            // whatever the record then holds.
            if (cliente.CnpjOuCpfCadastradoComoPessoa())
                trazerPessoa(cliente);
            cliente.Incluir();
            transacao.gravar();
            conexao.fechar();
        }
        m_retorno = vo.Cd_Cliente();
        hide();
    });
}

// A person of another role (a supplier, an employee, another company's
// customer) holding the document becomes the customer under his code, his
// person row kept as stored: one person per document. The state and city
// typed serve only an address of his that names none.
void Cliente::trazerPessoa(BOCliente& cliente) const
{
    VOCliente& vo = cliente.ObVO();
    // The typed state and city are kept aside because ConsultarPessoa loads into this same record.
    // The company and the credit situation are set again after it for the same reason.
    const int32_t uf = vo.Cd_UF;
    const int32_t cidade = vo.Cd_Cidade;
    cliente.ConsultarPessoa(false);
    vo.Cd_PessoaUsuaria = empresa();
    vo.No_SituacaoCredito = SituacaoCreditoADefinir;
    // State and city move as a pair, decided by the state alone: a stored state of 35 keeps the
    // stored pair, while 0 takes both typed values.
    if (vo.Cd_UF == 0) {
        vo.Cd_UF = uf;
        vo.Cd_Cidade = cidade;
    }
}

void Cliente::cmdFecharSemGravar_Click()
{
    // Clears the code a previous save may have left, so the opener does not take it for this
    // display's result.
    m_retorno = 0;
    hide();
}
