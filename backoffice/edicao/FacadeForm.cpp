#include "FacadeForm.h"

#include "BOBase.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "ControleVB.h"
#include "DTPicker.h"
#include "Data.h"
#include "MainWindowEditing.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EditingScreen.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FlexGrid.h"
#include "FiltroDeTeclas.h"
#include "FormatoBR.h"
#include "LegendaDoControle.h"
#include "MaskEdBox.h"
#include "ObjetoValor.h"
#include "OptionButton.h"
#include "PontoDeParada.h"
#include "Relogio.h"
#include "ScreenBinding.h"
#include "ScreenControls.h"
#include "ShapeFoco.h"
#include "StoredRowCheck.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QAction>
#include <QPixmap>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <cmath>
#include <optional>

using ScreenControls::Tipo;

namespace FacadeForm {

namespace {

using enum cihGerenciamentoFormulario::Andamento;

const QString FormatoMoeda = QStringLiteral("###,###,###,##0.00######");
const QString DataVazia = QStringLiteral("  /  /    ");
const QString DataHoraVazia = QStringLiteral("  /  /       :  ");
// Some masked boxes prompt with the no-break space: their empty time reads so.
const QString HoraVaziaSemQuebra = QStringLiteral("\u00A0\u00A0:\u00A0\u00A0");

// The business object as the routines reach it by member: BOSistema has
// neither the system object to receive nor the record operations (438).
class Face {
public:
    virtual ~Face() = default;
    virtual ObjetoValor& ObVO() = 0;
    virtual bool ehSistema() const = 0;
    virtual void setObBOSistema(BOSistema& sistema) = 0;
    virtual void Consultar() = 0;
    virtual void Incluir() = 0;
    virtual void Alterar() = 0;
    virtual void Excluir() = 0;
    virtual std::vector<Variant> ColunasGravadas(const QStringList& somente) = 0;
    virtual const void* identidade() const = 0;
};

class FaceBO final : public Face {
public:
    explicit FaceBO(BOBase& bo) : m_bo(bo) {}
    ObjetoValor& ObVO() override { return m_bo.ObVO(); }
    bool ehSistema() const override { return false; }
    void setObBOSistema(BOSistema& sistema) override { m_bo.setObBOSistema(&sistema); }
    void Consultar() override { m_bo.Consultar(); }
    void Incluir() override { m_bo.Incluir(); }
    void Alterar() override { m_bo.Alterar(); }
    void Excluir() override { m_bo.Excluir(); }
    std::vector<Variant> ColunasGravadas(const QStringList& somente) override { return m_bo.ColunasGravadas(somente); }
    const void* identidade() const override { return &m_bo; }

private:
    BOBase& m_bo;
};

class FaceSistema final : public Face {
public:
    explicit FaceSistema(BOSistema& bo) : m_bo(bo) {}
    ObjetoValor& ObVO() override { return m_bo.ObVO(); }
    bool ehSistema() const override { return true; }
    void setObBOSistema(BOSistema&) override { semMembro("ObBOSistema"); }
    void Consultar() override { m_bo.Consultar(); }
    void Incluir() override { semMembro("Incluir"); }
    void Alterar() override { semMembro("Alterar"); }
    void Excluir() override { semMembro("Excluir"); }
    // The settings are no record another computer alters.
    std::vector<Variant> ColunasGravadas(const QStringList&) override { return {}; }
    const void* identidade() const override { return &m_bo; }

private:
    [[noreturn]] static void semMembro(const char* membro)
    {
        ErroEdicao::lancar(ErroEdicao::MembroInexistente, QStringLiteral("BOSistema.%1").arg(QLatin1String(membro)));
    }
    BOSistema& m_bo;
};

EditingScreen* contrato(Formulario& tela) { return dynamic_cast<EditingScreen*>(&tela); }

StoredRowCheck* conferenciaDa(Formulario& tela)
{
    const EditingScreen* e = contrato(tela);
    return e ? e->conferenciaDaConsulta() : nullptr;
}

// An editing screen's own binding, made once; another form's, made for the one walk.
template <class F>
decltype(auto) comVinculo(Formulario& tela, F&& corpo)
{
    if (const EditingScreen* e = contrato(tela))
        return corpo(e->vinculo());
    const ScreenBinding vinculo(tela);
    return corpo(vinculo);
}

// The screen's state object; 91 for a screen without one, 438 for a form
// that is no editing screen.
cihGerenciamentoFormulario& estadoDa(Formulario& tela)
{
    EditingScreen* e = contrato(tela);
    if (!e)
        ErroEdicao::lancar(ErroEdicao::MembroInexistente, tela.objectName() + QStringLiteral(".ObcihGerenciamentoFormulario"));
    if (!e->ObcihGerenciamentoFormulario())
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido, tela.objectName() + QStringLiteral(".ObcihGerenciamentoFormulario"));
    return *e->ObcihGerenciamentoFormulario();
}

bool umDe(int32_t numero, std::initializer_list<int32_t> numeros)
{
    return std::find(numeros.begin(), numeros.end(), numero) != numeros.end();
}

// Runs one step; the errors of the list are cleared and the step counts as done.
template <class F>
void passo(std::initializer_list<int32_t> perdoados, F&& corpo)
{
    try {
        corpo();
    } catch (const Erro& e) {
        if (!umDe(e.numero(), perdoados))
            throw;
    }
}

// A mask's places: # and 9 a digit, ? a letter, A and a a letter or
// digit, & and C any character, anything else itself; a blank fills any place.
bool cabeNaMascara(const QString& mascara, const QString& texto)
{
    if (texto.size() != mascara.size())
        return false;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar m = mascara[i];
        const QChar c = texto[i];
        bool cabe = c == QLatin1Char(' ');
        switch (m.unicode()) {
        case '#': case '9': cabe = cabe || c.isDigit(); break;
        case '?': cabe = cabe || c.isLetter(); break;
        case 'A': case 'a': cabe = cabe || c.isLetterOrNumber(); break;
        case '&': case 'C': cabe = true; break;
        default: cabe = c == m;
        }
        if (!cabe)
            return false;
    }
    return true;
}

bool ehZero(const Variant& v)
{
    if (v.ehEmpty())
        return true;
    if (v.tipo() == VarType::Date)
        return Data::ehZero(v.paraData());
    return v.ehNumerico() && v.paraDouble() == 0.0;
}

// ---- screen to record ----

using Linha = ScreenBinding::Linha;

Variant valorDoControle(const Linha& l)
{
    QWidget* w = l.controle;
    switch (l.tipo) {
    case Tipo::TextBox: return static_cast<TextBox*>(w)->Text();
    case Tipo::ComboBox: return static_cast<int32_t>(ErroEdicao::itemDataEscolhido(*static_cast<ComboBox*>(w)));
    case Tipo::MaskEdBox: {
        const QString texto = static_cast<MaskEdBox*>(w)->Text();
        return texto == HoraVaziaSemQuebra ? QString() : texto;
    }
    case Tipo::DTPicker: {
        // A day its month lacks, kept as typed, is refused as typed text.
        const auto* data = static_cast<DTPicker*>(w);
        return data->dataExiste() ? Variant(data->Value()) : Variant(data->text());
    }
    case Tipo::CheckBox: return static_cast<int16_t>(static_cast<CheckBox*>(w)->Value());
    case Tipo::OptionButton: return static_cast<OptionButton*>(w)->Value();
    default: return {};
    }
}

const std::initializer_list<int32_t> perdoadosParaBO = {ErroEdicao::TipoIncompativel, ErroEdicao::MembroInexistente,
                                                        ErroEdicao::SemEscrita, ErroEdicao::SemSelecao};

// The whole screen into the record as it stands, or the controls the
// screen writes over the record as read, their properties first back to
// their defaults, as a reset record would have them.
enum class Copia { NoRegistro, SobreOLido };

// A list with no entry chosen (a value stored that it lacks) writes
// nothing, and so keeps what is stored.
bool semEscolha(const Linha& l)
{
    const auto* lista = l.tipo == Tipo::ComboBox ? static_cast<const ComboBox*>(l.controle) : nullptr;
    return lista && !lista->isEditable() && lista->ListIndex() < 0;
}

void restaurarEscritas(ObjetoValor& vo, const ScreenBinding& vinculo, const QString& controle)
{
    for (const Linha& l : vinculo.linhas()) {
        const bool escrito = l.escrito() && l.propriedade != controle && !semEscolha(l);
        const DescritorPropriedade* p = escrito ? vo.tabela().achar(l.propriedade) : nullptr;
        if (p && p->restaurar)
            p->restaurar(vo);
    }
}

// A value for a property the record lacks is dropped, as its forgiven 438
// was, without raising it: most of a screen's controls have no property.
template <class Valor>
void definirSeHouver(ObjetoValor& vo, QStringView nome, Valor&& valor)
{
    if (const DescritorPropriedade* p = vo.tabela().achar(nome))
        passo(perdoadosParaBO, [&] { p->definir(vo, valor()); });
}

// A field whose value its property cannot take, told to the user by the
// field's caption, past the routine's own wording of its failures.
struct CampoRecusado {
    Erro erro;
};

[[noreturn]] void recusarCampo(const Linha& l, int32_t numero, const char* motivo)
{
    throw CampoRecusado{
        FacadeForm::RecusaDoCampo(*l.controle, numero, motivo, QStringLiteral("EdicaoDeFormularios.TransferirFormParaBO"))};
}

bool ehNumerica(VarType tipo)
{
    switch (tipo) {
    case VarType::Byte: case VarType::Integer: case VarType::Long: case VarType::Single: case VarType::Double:
    case VarType::Currency:
        return true;
    default:
        return false;
    }
}

// Whether the user typed anything into the box: blanks and a mask's
// literals are no typing.
bool digitado(const Linha& l, const Variant& valor)
{
    if (valor.tipo() != VarType::String)
        return false;
    const QString texto = valor.paraString();
    const QString mascara = l.tipo == Tipo::MaskEdBox ? static_cast<MaskEdBox*>(l.controle)->Mask() : QString();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const bool literal = i < mascara.size() && !QStringLiteral("#9?Aa&C").contains(mascara[i]);
        if (!literal && !texto[i].isSpace())
            return true;
    }
    return false;
}

// Whether the user can type into the control: what the screen only shows
// is its own text, never the user's.
bool editavel(const Linha& l)
{
    const auto* vb = dynamic_cast<const ControleVB*>(l.controle);
    return !l.somenteExibicao && !(vb && vb->Locked());
}

// From this size on a floating-point value shows back in another notation
// than its digits, and past the 15th digit it is no longer the one typed.
constexpr double LimiteDoFracionario = 1e15;

bool alemDoFracionario(VarType tipo, const Variant& valor)
{
    double numero = 0;
    return (tipo == VarType::Single || tipo == VarType::Double) && valor.tipo() == VarType::String
           && FormatoBR::lerNumero(valor.paraString(), numero) && std::fabs(numero) >= LimiteDoFracionario;
}

// Money typed past what both engines hold exactly would not be stored as
// typed; an amount the programs worked out, in a box no one types into,
// is kept whatever its size.
bool alemDoDigitavel(const Linha& l, VarType tipo, const Variant& valor)
{
    return tipo == VarType::Currency && editavel(l) && valor.moedaAlemDoDigitavel();
}

// What the box holds, a number typed into a box of the screen's own format
// as the box shows it: the record keeps no decimal the user cannot see.
Variant valorComoMostrado(const Linha& l)
{
    const Variant valor = valorDoControle(l);
    if (l.formato.isEmpty() || valor.tipo() != VarType::String)
        return valor;
    return TextoNumerico::noFormato(valor.paraString(), l.formato);
}

// A control's value into its property. A value too large for it (money
// past what a user may type, Currency::digitavel), or a typed text that is
// no number for a numeric property or no real date for a date, refuses the
// copy by the field's caption; an empty box, or a blank date, leaves the
// property as it was.
void copiarDoControle(ObjetoValor& vo, const Linha& l)
{
    const DescritorPropriedade* p = vo.tabela().achar(l.propriedade);
    if (!p)
        return;
    bool numeroDigitado = false;
    bool dataDigitada = false;
    try {
        const Variant valor = valorComoMostrado(l);
        numeroDigitado = ehNumerica(p->tipo) && digitado(l, valor);
        dataDigitada = p->tipo == VarType::Date && digitado(l, valor);
        if (numeroDigitado && (alemDoFracionario(p->tipo, valor) || alemDoDigitavel(l, p->tipo, valor)))
            recusarCampo(l, ErroNumero::Overflow, "é grande demais");
        p->definir(vo, valor);
    } catch (const Erro& e) {
        if (e.numero() == ErroNumero::Overflow)
            recusarCampo(l, ErroNumero::Overflow, "é grande demais");
        if (e.numero() == ErroEdicao::TipoIncompativel && (numeroDigitado || dataDigitada) && editavel(l))
            recusarCampo(l, ErroEdicao::TipoIncompativel, numeroDigitado ? "não é um número" : "não é uma data válida");
        if (!umDe(e.numero(), perdoadosParaBO))
            throw;
    }
}

void formParaBO(Formulario& tela, const ScreenBinding& vinculo, Face& bo, Copia copia = Copia::NoRegistro,
                const QString& controle = {})
{
    ObjetoValor& vo = bo.ObVO();
    try {
        if (copia == Copia::SobreOLido)
            restaurarEscritas(vo, vinculo, controle);
        definirSeHouver(vo, u"Cd_PessoaUsuaria", [] {
            return Variant(EditingContext::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria());
        });
        for (const Linha& l : vinculo.linhas()) {
            if (l.propriedade == controle)
                continue;
            if (copia == Copia::SobreOLido ? l.escrito() : l.vinculado())
                copiarDoControle(vo, l);
        }
        definirSeHouver(vo, u"Nm_FormularioEdicao", [&] { return Variant(tela.objectName()); });
    } catch (const CampoRecusado& r) {
        throw r.erro;
    } catch (...) {
        ErroEdicao::relancar(Erro::atual(), ErroEdicao::Forma::Descricao, "TransferirFormParaBO");
    }
}

// ---- record to screen ----

// A number in the format its box declared; nothing when the box declared
// none or the value is no number.
std::optional<QString> noFormatoDaTela(const Linha& l, const Variant& v)
{
    if (l.formato.isEmpty() || v.tipo() == VarType::String || !v.ehNumerico())
        return std::nullopt;
    return v.tipo() == VarType::Currency ? FormatoBR::numero(v.paraCurrency(), l.formato)
                                         : FormatoBR::numero(v.paraDouble(), l.formato);
}

QString textoDaMascara(const Linha& l, const Variant& v)
{
    switch (l.mascara) {
    case ScreenBinding::Mascara::Data:
        return ehZero(v) ? DataVazia : FormatoBR::data(v.paraData(), QStringLiteral("dd/mm/yyyy"));
    case ScreenBinding::Mascara::DataHora:
        return ehZero(v) ? DataHoraVazia : FormatoBR::data(v.paraData(), QStringLiteral("dd/mm/yyyy hh:nn"));
    case ScreenBinding::Mascara::Outra: break;
    }
    return noFormatoDaTela(l, v).value_or(v.paraString());
}

QString textoDaCaixa(const Linha& l, const Variant& v)
{
    if (const std::optional<QString> texto = noFormatoDaTela(l, v))
        return *texto;
    return v.tipo() == VarType::Currency ? FormatoBR::numero(v.paraCurrency(), FormatoMoeda) : v.paraString();
}

// The first entry of that item data, selected by its index: entries of one
// text then keep their own codes.
void selecionarPorItemData(ComboBox& c, double valor)
{
    for (int i = 0; i < c.ListCount(); ++i) {
        if (c.ItemData(i) == valor) {
            if (c.ListIndex() != i)
                c.setListIndex(i);
            return;
        }
    }
}

void mostrarNoControle(const Linha& l, const Variant& v)
{
    QWidget* w = l.controle;
    switch (l.tipo) {
    case Tipo::TextBox: static_cast<TextBox*>(w)->setText(textoDaCaixa(l, v)); break;
    case Tipo::ComboBox: {
        auto* c = static_cast<ComboBox*>(w);
        if (!c->isEditable())
            selecionarPorItemData(*c, v.paraDouble());
        else
            c->setCurrentText(v.paraString());
        break;
    }
    case Tipo::MaskEdBox: {
        auto* m = static_cast<MaskEdBox*>(w);
        const QString texto = textoDaMascara(l, v);
        if (!m->Mask().isEmpty() && !cabeNaMascara(m->Mask(), texto))
            ErroEdicao::lancar(ErroEdicao::ValorRecusado, w->objectName());
        m->setText(texto);
        break;
    }
    case Tipo::CheckBox: {
        const int valor = v.paraInteger();
        if (valor < 0 || valor > 2)
            ErroEdicao::lancar(ErroEdicao::ValorRecusado, w->objectName());
        static_cast<CheckBox*>(w)->setValue(valor);
        break;
    }
    case Tipo::DTPicker: static_cast<DTPicker*>(w)->setValue(v.paraData()); break;
    case Tipo::OptionButton: static_cast<OptionButton*>(w)->setValue(v.paraBoolean()); break;
    default: break;
    }
}

// The screen told of the copy's start and, whatever happens, of its end.
class CopiaParaATela {
public:
    explicit CopiaParaATela(Formulario& tela) : m_tela(contrato(tela))
    {
        if (m_tela)
            m_tela->inicioDaCopiaDoRegistro();
    }
    ~CopiaParaATela()
    {
        if (m_tela)
            semPropagarFalha([&] { m_tela->fimDaCopiaDoRegistro(); });
    }
    CopiaParaATela(const CopiaParaATela&) = delete;
    CopiaParaATela& operator=(const CopiaParaATela&) = delete;

private:
    EditingScreen* m_tela;
};

void boParaForm(Formulario& tela, const ScreenBinding& vinculo, Face& bo, const QString& controle)
{
    const CopiaParaATela copia(tela);
    const ObjetoValor& vo = bo.ObVO();
    try {
        for (const Linha& l : vinculo.linhas()) {
            if (!l.vinculado() || l.propriedade == controle)
                continue;
            // A control without a property keeps its text, as its forgiven 438 did.
            const DescritorPropriedade* p = vo.tabela().achar(l.propriedade);
            if (!p)
                continue;
            passo({ErroEdicao::TipoIncompativel, ErroEdicao::MembroInexistente, ErroEdicao::ValorRecusado,
                   ErroEdicao::SemSelecao},
                  [&] { mostrarNoControle(l, p->obter(vo)); });
        }
    } catch (...) {
        ErroEdicao::relancar(Erro::atual(), ErroEdicao::Forma::Descricao, "TransferirBOParaForm");
    }
}

// ---- clearing ----

void reduzirGrade(FlexGrid& g)
{
    g.AddItem(QString(), g.Rows());
    const int n = g.Rows() - 2;
    for (int i = 0; i < n; ++i)
        g.RemoveItem(1);
}

void limparControle(const Linha& l)
{
    QWidget* w = l.controle;
    switch (l.tipo) {
    case Tipo::TextBox: static_cast<TextBox*>(w)->setText(QString()); break;
    case Tipo::RichTextBox: {
        auto* r = static_cast<QTextEdit*>(w);
        r->setPlainText(QString());
        r->clear();
        break;
    }
    case Tipo::ComboBox: {
        auto* c = static_cast<ComboBox*>(w);
        if (c->ListCount() == 0)
            ErroEdicao::lancar(ErroEdicao::SemSelecao, w->objectName());
        if (c->isEditable())
            c->setCurrentText(c->List(0));
        else if (c->ListIndex() != 0)
            c->setListIndex(0);
        break;
    }
    case Tipo::MaskEdBox: {
        auto* m = static_cast<MaskEdBox*>(w);
        const QString mascara = m->Mask();
        m->setMask(QString());
        m->setText(QString());
        m->setMask(mascara);
        break;
    }
    case Tipo::CheckBox: static_cast<CheckBox*>(w)->setValue(0); break;
    case Tipo::FlexGrid: reduzirGrade(*static_cast<FlexGrid*>(w)); break;
    case Tipo::OptionButton: static_cast<OptionButton*>(w)->setValue(false); break;
    default: break;
    }
}

// ---- search ----

bool ehRegistroAusente(int32_t numero)
{
    return umDe(numero, {ErroNumero::RegistroNaoEncontrado, ErroNumero::ChaveNaoInformada, ErroNumero::Validacao});
}

int16_t tabIndexDoAtivo(Formulario& tela)
{
    return static_cast<int16_t>(ScreenControls::tabIndex(&ScreenControls::ativo(tela)).value_or(0));
}

// Enter, Esc and the search Enter starts move along the tab order: a field
// is entered as Tab enters it, its text selected, so that what is typed
// replaces what it shows.
void andarPelaOrdem(Formulario& tela, int16_t indice, int16_t direcao);

void focarProximo(Formulario& tela)
{
    andarPelaOrdem(tela, static_cast<int16_t>(tabIndexDoAtivo(tela) + 1), 1);
}

bool estadoEh(Formulario& tela, int32_t andamento)
{
    EditingScreen* e = contrato(tela);
    return e && e->ObcihGerenciamentoFormulario() && e->ObcihGerenciamentoFormulario()->No_Andamento() == andamento;
}

void registroAusente(Formulario& tela, const Erro& e, bool Ic_Silencioso)
{
    if (Ic_Silencioso)
        return;
    if (estadoEh(tela, Inclusao)) {
        focarProximo(tela);
        Relogio::atual().cederInterface();
        return;
    }
    EditingContext::registrar(e.numero(), e.descricao(), ErroEdicao::fonteDaRotina(e, "BuscarDadosPersistidos"),
                              QStringLiteral("BuscarDadosPersistidos"), false);
    CaixaMensagem::atual().mostrar(QStringLiteral("Registro não encontrado"), QStringLiteral("Registro inexistente"),
                                   vbOKOnly, vbCritical);
    if (EditingScreen* tl = contrato(tela))
        tl->contarRegistroNaoEncontrado();
    estadoDa(tela).setNo_Andamento(Ocioso);
}

// The connection's opening and closing, and the yield after the reading,
// let waiting events run: the screen takes no click nor deletion meanwhile.
bool buscar(Formulario& tela, const ScreenBinding& vinculo, Face& bo, bool Ic_Silencioso, const QString& controle)
{
    const Formulario::BusyGuard ocupado(tela);
    const QString rotulo = QStringLiteral("BuscarDadosPersistidos");
    BOSistema& sistema = EditingContext::ObBOSistema();
    const auto fechar = [&] { sistema.FecharConexao(rotulo); };
    const std::initializer_list<int32_t> pula438 = {ErroEdicao::MembroInexistente};
    try {
        sistema.AbrirConexao(rotulo);
        passo(pula438, [&] { bo.setObBOSistema(sistema); });
        passo(pula438, [&] { bo.ObVO().Default(); });
        passo(pula438, [&] { formParaBO(tela, vinculo, bo); });
        // Read before the record: a change made in between is refused later
        // rather than written over.
        if (StoredRowCheck* conferencia = conferenciaDa(tela))
            conferencia->guardar(bo.identidade(), bo.ColunasGravadas(vinculo.propriedadesEscritas()), sistema);
        passo(pula438, [&] { bo.Consultar(); });
        passo(pula438, [&] { boParaForm(tela, vinculo, bo, controle); });
        if (!Ic_Silencioso)
            passo(pula438, [&] { focarProximo(tela); });
        Relogio::atual().cederInterface();
        GerenciarPrimaryKeyDuranteEdicao(tela);
        fechar();
        return true;
    } catch (const Erro& e) {
        if (!ehRegistroAusente(e.numero())) {
            semPropagarFalha(fechar);
            throw;
        }
        registroAusente(tela, e, Ic_Silencioso);
        fechar();
        return false;
    }
}

// ---- conclusion ----

// A record the search found and another computer deleted since is refused
// as one changed there.
void consultarParaConcluir(Face& bo, const StoredRowCheck* conferencia)
{
    try {
        bo.Consultar();
    } catch (const Erro& e) {
        if (conferencia && e.numero() == ErroNumero::RegistroNaoEncontrado)
            conferencia->conferirAusente(bo.identidade());
        throw;
    }
}

void concluir(Formulario& tela, const ScreenBinding& vinculo, Face& bo, cihGerenciamentoFormulario& estado,
              const QString& controle, const std::function<bool()>& buscarDeNovo)
{
    const Formulario::BusyGuard ocupado(tela);
    int marca = 0;
    const int32_t andamento = estado.No_Andamento();
    if (andamento == Ocioso)
        return;
    if (andamento == Consulta) {
        LimparFormulario(tela);
        return;
    }
    const QString rotulo = QStringLiteral("ConcluirForm");
    BOSistema& sistema = EditingContext::ObBOSistema();
    const auto fechar = [&] {
        if (!bo.ehSistema())
            sistema.FecharConexao(rotulo);
    };
    // A missing row passes over a step that reads the record, deleted
    // meanwhile; one met by the insert's own work fails the inclusion.
    const auto etapa = [&](auto&& corpo, bool ausenteFalha = false) {
        try {
            corpo();
        } catch (const Erro& e) {
            if (umDe(e.numero(), {ErroEdicao::MembroInexistente, ErroEdicao::ValorRecusado}) ||
                (!ausenteFalha && e.numero() == ErroNumero::RegistroNaoEncontrado))
                return;
            if (e.numero() == ErroNumero::ChaveNaoInformada && andamento == Inclusao) {
                if (marca == 1)
                    return;
                semPropagarFalha(fechar);
                ErroEdicao::relancar(e, ErroEdicao::Forma::Descricao, "ConcluirForm");
            }
            semPropagarFalha(fechar);
            ErroEdicao::relancar(e, ErroEdicao::Forma::Faixa, "ConcluirForm");
        }
    };
    if (!bo.ehSistema()) {
        etapa([&] { sistema.AbrirConexao(rotulo); });
        etapa([&] { bo.setObBOSistema(sistema); });
    }
    // An alteration writes what the screen writes over the record as stored
    // now: whatever else another computer changed since the search stays.
    const bool alteracao = andamento == Alteracao;
    if (alteracao)
        etapa([&] { bo.ObVO().Default(); });
    etapa([&] { formParaBO(tela, vinculo, bo, Copia::NoRegistro, controle); });
    marca = 1;
    const StoredRowCheck* conferencia = alteracao || andamento == Exclusao ? conferenciaDa(tela) : nullptr;
    if (conferencia)
        etapa([&] { conferencia->conferir(bo.identidade(), bo.ColunasGravadas(vinculo.propriedadesEscritas())); });
    if (andamento != Inclusao)
        etapa([&] { consultarParaConcluir(bo, conferencia); });
    if (!alteracao)
        etapa([&] { bo.ObVO().Default(); });
    etapa([&] { formParaBO(tela, vinculo, bo, alteracao ? Copia::SobreOLido : Copia::NoRegistro, controle); });
    marca = 2;
    etapa([] { PontoDeParada::aqui(FacadeForm::PontoDaGravacao); });
    switch (andamento) {
    case 1:
        etapa([&] { bo.Incluir(); }, true);
        etapa([&] { boParaForm(tela, vinculo, bo, controle); });
        etapa([&] { buscarDeNovo(); });
        break;
    case 2:
        etapa([&] { bo.Alterar(); });
        etapa([&] { buscarDeNovo(); });
        break;
    case 4: etapa([&] { bo.Excluir(); }); break;
    default: etapa([&] { buscarDeNovo(); }); break;
    }
    etapa(fechar);
}

}  // namespace

// ---- public routines ----

void TransferirFormParaBO(Formulario& tela, BOBase& bo, bool, const QString&)
{
    FaceBO face(bo);
    comVinculo(tela, [&](const ScreenBinding& v) { formParaBO(tela, v, face); });
}

void TransferirFormParaBO(Formulario& tela, BOSistema& bo, bool, const QString&)
{
    FaceSistema face(bo);
    comVinculo(tela, [&](const ScreenBinding& v) { formParaBO(tela, v, face); });
}

void TransferirBOParaForm(Formulario& tela, BOBase& bo, bool, const QString& controle)
{
    FaceBO face(bo);
    comVinculo(tela, [&](const ScreenBinding& v) { boParaForm(tela, v, face, controle); });
}

void TransferirBOParaForm(Formulario& tela, BOSistema& bo, bool, const QString& controle)
{
    FaceSistema face(bo);
    comVinculo(tela, [&](const ScreenBinding& v) { boParaForm(tela, v, face, controle); });
}

void LimparFormulario(Formulario& tela)
{
    semPropagarFalha([&] {
        comVinculo(tela, [](const ScreenBinding& v) {
            for (const Linha& l : v.linhas()) {
                semPropagarFalha([&] {
                    if (!l.mantidoAoLimpar())
                        limparControle(l);
                });
            }
        });
    });
}

void SelecionarComboPorItemData(ComboBox& combo, int16_t valor)
{
    selecionarPorItemData(combo, valor);
}

Erro RecusaDoCampo(const QWidget& campo, int32_t numero, const char* motivo, const QString& rotina)
{
    return Erro(numero, QStringLiteral("O valor de %1 %2.").arg(legendaDoControle(campo), QString::fromUtf8(motivo)),
                campo.objectName() + QStringLiteral(", ") + rotina);
}

bool BuscarDadosPersistidos(Formulario& tela, BOBase& bo, bool Ic_Silencioso, const QString& controle)
{
    FaceBO face(bo);
    return comVinculo(tela, [&](const ScreenBinding& v) { return buscar(tela, v, face, Ic_Silencioso, controle); });
}

bool BuscarDadosPersistidos(Formulario& tela, BOSistema& bo, bool Ic_Silencioso, const QString& controle)
{
    FaceSistema face(bo);
    return comVinculo(tela, [&](const ScreenBinding& v) { return buscar(tela, v, face, Ic_Silencioso, controle); });
}

void ConcluirForm(Formulario& tela, BOBase& bo, cihGerenciamentoFormulario& estado, bool, bool Ic_Silencioso,
                  const QString& controle)
{
    FaceBO face(bo);
    comVinculo(tela, [&](const ScreenBinding& v) {
        concluir(tela, v, face, estado, controle,
                 [&] { return BuscarDadosPersistidos(tela, bo, Ic_Silencioso, controle); });
    });
}

void ConcluirForm(Formulario& tela, BOSistema& bo, cihGerenciamentoFormulario& estado, bool, bool Ic_Silencioso,
                  const QString& controle)
{
    FaceSistema face(bo);
    comVinculo(tela, [&](const ScreenBinding& v) {
        concluir(tela, v, face, estado, controle,
                 [&] { return BuscarDadosPersistidos(tela, bo, Ic_Silencioso, controle); });
    });
}


// ---- edit state, toolbar and caption ----

namespace {

// Visible exactly when the right is, hidden, shown, or left as it is.
struct Visibilidade {
    enum Tipo { Direito, Oculto, Visivel, Inalterado } tipo;
    bool cihGerenciamentoFormulario::*direito = nullptr;
};

constexpr Visibilidade direito(bool cihGerenciamentoFormulario::*d) { return {Visibilidade::Direito, d}; }
constexpr Visibilidade oculto{Visibilidade::Oculto};
constexpr Visibilidade visivel{Visibilidade::Visivel};
constexpr Visibilidade inalterado{Visibilidade::Inalterado};

// One row of the toolbar's and Edição menu's layout: the button, its menu
// items, and the visibility in states 0 to 4 and in any other state.
struct LinhaDaToolbar {
    const char* botao;
    std::initializer_list<const char*> itens;
    Visibilidade porEstado[6];
};

using E = cihGerenciamentoFormulario;
const LinhaDaToolbar layoutDaToolbar[] = {
    {"Incluir", {"mnuEdicaoIncluir"}, {direito(&E::Ic_PermitirInclusao), oculto, oculto, oculto, oculto, oculto}},
    {"Alterar", {"mnuEdicaoAlterar"}, {direito(&E::Ic_PermitirAlteracao), oculto, oculto, oculto, oculto, oculto}},
    {"Consultar", {"mnuEdicaoConsultar"}, {direito(&E::Ic_PermitirConsulta), oculto, oculto, oculto, oculto, oculto}},
    {"Excluir", {"mnuEdicaoExcluir"}, {direito(&E::Ic_PermitirExclusao), oculto, oculto, oculto, oculto, oculto}},
    {"Imprimir", {"mnuEdicaoImprimir"},
     {oculto, direito(&E::Ic_PermitirImpressao), direito(&E::Ic_PermitirImpressao), direito(&E::Ic_PermitirImpressao),
      direito(&E::Ic_PermitirImpressao), direito(&E::Ic_PermitirImpressao)}},
    {"Importar", {},
     {oculto, direito(&E::Ic_PermitirImportacao), direito(&E::Ic_PermitirImportacao),
      direito(&E::Ic_PermitirImportacao), direito(&E::Ic_PermitirImportacao), direito(&E::Ic_PermitirImportacao)}},
    {"Exportar", {},
     {oculto, direito(&E::Ic_PermitirExportacao), direito(&E::Ic_PermitirExportacao),
      direito(&E::Ic_PermitirExportacao), direito(&E::Ic_PermitirExportacao), direito(&E::Ic_PermitirExportacao)}},
    {"Concluir", {"mnuEdicaoConcluir", "mnuEdicaoConcluirINovo"},
     {oculto, visivel, visivel, visivel, visivel, inalterado}},
    {"Salvar", {"mnuEdicaoSalvar"}, {oculto, oculto, visivel, oculto, inalterado, inalterado}},
    {"Cancelar", {"mnuEdicaoCancelar"}, {oculto, visivel, visivel, visivel, visivel, inalterado}},
};

void aplicar(QAction* acao, const Visibilidade& v, const cihGerenciamentoFormulario& estado)
{
    if (!acao || v.tipo == Visibilidade::Inalterado)
        return;
    acao->setVisible(v.tipo == Visibilidade::Visivel || (v.tipo == Visibilidade::Direito && estado.*v.direito));
}

// A routine that reports its own failures: 91 and 438 where it says so are
// passed over silently, anything else goes to the error log, shown.
template <class F>
void relatando(const char* rotina, std::initializer_list<int32_t> silenciosos, F&& corpo)
{
    try {
        corpo();
    } catch (...) {
        const Erro e = Erro::atual();
        if (umDe(e.numero(), silenciosos))
            return;
        semPropagarFalha([&] {
            EditingContext::registrar(e.numero(), e.descricao(), ErroEdicao::fonteDaRotina(e, rotina),
                                      QLatin1String(rotina));
        });
    }
}

bool tagComeca(const QWidget* w, const char* prefixo)
{
    return ScreenControls::tag(w).toUpper().startsWith(QLatin1String(prefixo));
}

}  // namespace

void GerenciarToolbarPrincipal(Formulario& tela)
{
    relatando("GerenciarToolbarPrincipal", {ErroEdicao::ObjetoNaoDefinido}, [&] {
        const cihGerenciamentoFormulario& estado = estadoDa(tela);
        MainWindowEditing* edicao = EditingContext::edicao();
        if (!edicao)
            return;
        const int32_t andamento = estado.No_Andamento();
        const int coluna = andamento >= 0 && andamento <= 4 ? andamento : 5;
        for (const LinhaDaToolbar& linha : layoutDaToolbar) {
            aplicar(edicao->botao(QLatin1String(linha.botao)), linha.porEstado[coluna], estado);
            for (const char* item : linha.itens)
                aplicar(edicao->itemDoMenu(QLatin1String(item)), linha.porEstado[coluna], estado);
        }
    });
}

void GerenciarMudancaDeAndamento(Formulario& tela)
{
    relatando("GerenciarMudancaDeAndamento", {}, [&] {
        GerenciarToolbarPrincipal(tela);
        if (estadoDa(tela).No_Andamento() == Ocioso)
            LimparFormulario(tela);
        MudarCaptionFormulario(tela);
        GerenciarPrimaryKey(tela);
        Relogio::atual().cederInterface();
    });
}

void MudarCaptionFormulario(Formulario& tela)
{
    relatando("MudarCaptionFormulario", {}, [&] {
        EditingScreen* e = contrato(tela);
        if (!e)
            ErroEdicao::lancar(ErroEdicao::MembroInexistente, tela.objectName() + QStringLiteral(".Tag"));
        static const char* const sufixos[] = {"", " - Inclusao", " - Alteracao", " - Consulta", " - Exclusao"};
        const int32_t andamento = estadoDa(tela).No_Andamento();
        if (andamento >= 0 && andamento <= 4)
            tela.setWindowTitle(e->Titulo() + QLatin1String(sufixos[andamento]));
    });
}

void GerenciarPrimaryKey(Formulario& tela)
{
    relatando("GerenciarPrimaryKey", {ErroEdicao::ObjetoNaoDefinido, ErroEdicao::MembroInexistente}, [&] {
        const bool incluindo = estadoDa(tela).No_Andamento() == Inclusao;
        bool temChaveDigitada = false;
        for (QWidget* w : ScreenControls::controles(tela)) {
            if (incluindo && tagComeca(w, "PKA"))
                w->setEnabled(false);
            else if (incluindo && tagComeca(w, "PKI"))
                temChaveDigitada = true;
            else if (!incluindo && tagComeca(w, "PK"))
                w->setEnabled(true);
        }
        auto* busca = tela.findChild<QWidget*>(QStringLiteral("cmdBuscarDadosPersistidos"));
        if (!busca)
            ErroEdicao::lancar(ErroEdicao::MembroInexistente, QStringLiteral("cmdBuscarDadosPersistidos"));
        busca->setEnabled(!incluindo || temChaveDigitada);
    });
}

void GerenciarPrimaryKeyDuranteEdicao(Formulario& tela)
{
    relatando("GerenciarPrimaryKeyDuranteEdicao", {ErroEdicao::ObjetoNaoDefinido, ErroEdicao::MembroInexistente}, [&] {
        const int32_t andamento = estadoDa(tela).No_Andamento();
        for (QWidget* w : ScreenControls::controles(tela)) {
            if (tagComeca(w, "PK"))
                w->setEnabled(andamento == Ocioso || andamento == NaBusca);
        }
    });
}

void FecharFormulario(Formulario& tela)
{
    relatando("FecharFormulario", {ErroEdicao::ObjetoNaoDefinido}, [&] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(tela.parentWidget()))
            sub->close();
        else
            tela.Unload();
    });
}


// ---- keystrokes, focus and pinned fields ----

namespace {

// Positionings nested by their restarts; 0 while none runs.
int16_t profundidade = 0;

constexpr int16_t Enter = 13;
constexpr int16_t Esc = 27;

bool permitidoNaDigitacao(int16_t tecla)
{
    return (tecla >= 44 && tecla <= 90) || (tecla >= 97 && tecla <= 122) || tecla == 32 || tecla == 9;
}

void avisar(const QString& texto, const QString& titulo, IconeMsgBox icone)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, icone);
}

// Step 2 of the filter: on an idle screen the first command its rights allow.
void iniciarPrimeiraOperacao(Formulario& tela)
{
    EditingScreen* e = contrato(tela);
    if (!e || !e->ObcihGerenciamentoFormulario())
        return;
    const cihGerenciamentoFormulario& estado = *e->ObcihGerenciamentoFormulario();
    MainWindowEditing* edicao = EditingContext::edicao();
    if (estado.No_Andamento() != Ocioso || !edicao)
        return;
    if (estado.Ic_PermitirConsulta)
        edicao->mnuEdicaoConsultar_Click();
    else if (estado.Ic_PermitirAlteracao)
        edicao->mnuEdicaoAlterar_Click();
    else if (estado.Ic_PermitirInclusao)
        edicao->mnuEdicaoIncluir_Click();
    else if (estado.Ic_PermitirExclusao)
        edicao->mnuEdicaoExcluir_Click();
}

int16_t filtrar(Formulario& tela, int16_t tecla, bool Ic_Maiusculas)
{
    if (tecla == '*') {
        if (MainWindowEditing* edicao = EditingContext::edicao())
            edicao->mnuMostrarOpcoesDeEdicao_Click();
        return 0;
    }
    // The key belongs to the control it was typed in, also once the
    // operation it starts has moved the focus.
    QWidget& ativo = ScreenControls::ativo(tela);
    iniciarPrimeiraOperacao(tela);
    if (tecla == Enter || tecla == Esc) {
        const int16_t indice = static_cast<int16_t>(ScreenControls::tabIndex(&ativo).value_or(0));
        if (tecla == Enter)
            andarPelaOrdem(tela, static_cast<int16_t>(indice + 1), 1);
        else
            andarPelaOrdem(tela, static_cast<int16_t>(indice - 1), 2);
        return 0;
    }
    if (tecla == 3)
        return 3;
    const int32_t andamento = estadoDa(tela).No_Andamento();
    if (!tagComeca(&ativo, "PK") && andamento != Inclusao && andamento != Alteracao && andamento != NaBusca) {
        avisar(QStringLiteral("Digitação permitida somente em procedimentos de inclusão ou alteração."),
               QStringLiteral("Digitação não permitida"), vbCritical);
        return 0;
    }
    if (FiltroDeTeclas::teclaDeEdicao(tecla))
        return tecla;
    // A rich-text box holds free text (notes, a signature): accents and
    // lower case stay as typed.
    if (ScreenControls::tipo(&ativo) == Tipo::RichTextBox)
        return tecla;
    const QString prefixo = ativo.objectName().left(2).toUpper();
    const auto ehPrefixo = [&](std::initializer_list<const char*> lista) {
        return std::any_of(lista.begin(), lista.end(), [&](const char* p) { return prefixo == QLatin1String(p); });
    };
    if (ehPrefixo({"VL", "TX", "QT"}) && tecla == '.')
        return ',';
    if (prefixo == QLatin1String("DT") && tecla == '/')
        return 0;
    const bool numerica = (tecla >= '0' && tecla <= '9') || tecla == ',' || tecla == '-' || tecla == '?';
    if (ehPrefixo({"VL", "DT", "NO", "TX"}) && !numerica && ScreenControls::tipo(&ativo) != Tipo::ComboBox) {
        avisar(QStringLiteral("Aqui só é permitido a digitacao de Numeros"), QStringLiteral("Atencao"), vbExclamation);
        return 0;
    }
    if (!permitidoNaDigitacao(tecla)) {
        avisar(QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"), vbExclamation);
        return 0;
    }
    return Ic_Maiusculas && tecla >= 'a' && tecla <= 'z' ? static_cast<int16_t>(tecla - 32) : tecla;
}

// Why a control is passed over: it cannot take the focus (5), or it is
// not one that takes it from the tab order.
enum class Recusa { Nenhuma, Pular, NaoFoca };

Recusa recusaDoFoco(const Formulario& tela, const QWidget* w)
{
    const Tipo tipo = ScreenControls::tipo(w);
    const bool visivel = w->isVisibleTo(&tela) || TabbedPages::hiddenOnlyByPage(*w, tela);
    if (tipo == Tipo::Label || !visivel || !ScreenControls::tabStop(w))
        return Recusa::Pular;
    if (!w->isEnabled())
        return umDe(int32_t(tipo), {int32_t(Tipo::CommandButton), int32_t(Tipo::TextBox), int32_t(Tipo::MaskEdBox),
                                    int32_t(Tipo::ComboBox)})
                   ? Recusa::Pular
                   : Recusa::NaoFoca;
    return Recusa::Nenhuma;
}

// The depth counter back to 0 on every way out.
struct FimDoPosicionamento {
    ~FimDoPosicionamento() { profundidade = 0; }
};

QWidget* controlePorNome(const std::vector<QWidget*>& controles, const QString& nome)
{
    for (QWidget* w : controles) {
        if (w->objectName().toUpper() == nome.toUpper())
            return w;
    }
    return nullptr;
}

void focar(QWidget& w, Qt::FocusReason motivo)
{
    TabbedPages::bringPageOf(w);
    w.setFocus(motivo);
    Relogio::atual().cederInterface();
}

// A control in the tab order, its kind and index read once per positioning:
// a walk past many disabled controls restarts once per control passed over.
struct Parada {
    QWidget* w;
    Tipo tipo;
    int tabIndex;
};

std::vector<Parada> paradas(const std::vector<QWidget*>& controles)
{
    std::vector<Parada> todas;
    todas.reserve(controles.size());
    for (QWidget* w : controles) {
        const Tipo tipo = ScreenControls::tipo(w);
        const std::optional<int> seu = ScreenControls::tabIndex(w);
        if (tipo != Tipo::Shape && seu)
            todas.push_back({w, tipo, *seu});
    }
    return todas;
}

void posicionarEntre(Formulario& tela, const std::vector<QWidget*>& controles, const std::vector<Parada>& ordem,
                     const QString& nome, int16_t indice, int16_t direcao, Qt::FocusReason motivo)
{
    FimDoPosicionamento fim;
    if (indice < 0 || indice > static_cast<int>(controles.size()) - 1)
        return;
    if (profundidade > 100)
        return;
    ++profundidade;
    if (!nome.isEmpty()) {
        if (QWidget* w = controlePorNome(controles, nome))
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto seguir = [&](int proximo) {
        posicionarEntre(tela, controles, ordem, QString(), static_cast<int16_t>(proximo), direcao, motivo);
    };
    const int16_t d = direcao == 2 ? -1 : 1;
    for (const Parada& p : ordem) {
        if (indice == 0) {
            if (p.tabIndex == 1) {
                focar(*p.w, motivo);
                return;
            }
            continue;
        }
        if (p.tabIndex != indice)
            continue;
        // A frame has no tab stop to ask (438): the next index, forward.
        if (p.tipo == Tipo::Frame) {
            seguir(p.tabIndex + 1);
            return;
        }
        switch (recusaDoFoco(tela, p.w)) {
        case Recusa::Pular: seguir(indice + d); return;
        case Recusa::NaoFoca: seguir(p.tabIndex + 1); return;
        case Recusa::Nenhuma: focar(*p.w, motivo); return;
        }
    }
}

void posicionar(Formulario& tela, const QString& nome, int16_t indice, int16_t direcao, Qt::FocusReason motivo)
{
    const std::vector<QWidget*> controles = ScreenControls::controles(tela);
    posicionarEntre(tela, controles, paradas(controles), nome, indice, direcao, motivo);
}

// Backwards too as Tab: a date picker entered by Esc starts at its first
// part, where Shift+Tab would put it at its last.
void andarPelaOrdem(Formulario& tela, int16_t indice, int16_t direcao)
{
    semPropagarFalha([&] { posicionar(tela, QString(), indice, direcao, Qt::TabFocusReason); });
}

void travar(Formulario& tela, const CheckBox& fixa)
{
    const QString campo = fixa.objectName().mid(4);
    for (QWidget* w : ScreenControls::controles(tela)) {
        if (w->objectName() != campo)
            continue;
        if (fixa.Value() == 0) {
            ScreenControls::setTabStop(w, true);
            ScreenControls::setLocked(w, false);
            w->setFocus(Qt::OtherFocusReason);
        } else if (fixa.Value() == 1) {
            ScreenControls::setTabStop(w, false);
            ScreenControls::setLocked(w, true);
        }
    }
}

}  // namespace

int16_t GerenciaAsTeclasPressionadas(Formulario& tela, int16_t KeyAscii, bool Ic_Maiusculas)
{
    int16_t resultado = 0;
    relatando("GerenciaAsTeclasPressionadas", {ErroEdicao::MembroInexistente},
              [&] { resultado = filtrar(tela, KeyAscii, Ic_Maiusculas); });
    return resultado;
}

void PosicionarFoco(Formulario& tela, const QString& controle, int16_t tabIndex, int16_t direcao)
{
    semPropagarFalha([&] { posicionar(tela, controle, tabIndex, direcao, Qt::OtherFocusReason); });
}

void RealcaFoco(Formulario& tela)
{
    auto* frame = tela.findChild<ShapeFoco*>(QStringLiteral("ShapeFoco"));
    if (!frame)
        return;
    frame->hide();
    QWidget* ativo = nullptr;
    semPropagarFalha([&] { ativo = &ScreenControls::ativo(tela); });
    if (!ativo)
        return;
    const QString prefixo = ativo->objectName().left(3);
    if (prefixo == QLatin1String("Pic") || prefixo == QLatin1String("SST"))
        return;
    frame->setCor(EditingContext::CorRealceFoco());
    frame->envolverEmTwips(ativo, -15, -15, 40, 40);
}

void TravarDestravarCampo(Formulario& tela)
{
    relatando("TravarDestravarCampo", {ErroEdicao::MembroInexistente}, [&] {
        auto* fixa = dynamic_cast<CheckBox*>(&ScreenControls::ativo(tela));
        if (!fixa)
            ErroEdicao::lancar(ErroEdicao::MembroInexistente, QStringLiteral("Value"));
        travar(tela, *fixa);
    });
}

void DefinirTabStopNosFixa(Formulario& tela, bool tabStop)
{
    relatando("DefinirTabStopNosFixa", {}, [&] {
        for (QWidget* w : ScreenControls::controles(tela)) {
            if (w->objectName().left(4).toUpper() == QLatin1String("FIXA"))
                ScreenControls::setTabStop(w, tabStop);
        }
    });
}

bool ExisteCampoFixa(Formulario& tela, const QString& controle)
{
    if (controle.left(4).toUpper() == QLatin1String("FIXA"))
        return false;
    const QString fixa = QStringLiteral("Fixa") + controle;
    for (QWidget* w : ScreenControls::controles(tela)) {
        if (w->objectName() == fixa)
            return true;
    }
    return false;
}

void ConfigurarFiguraDeFundo(Formulario& tela, BOSistema& sistema)
{
    QString arquivo;
    semPropagarFalha([&] {
        sistema.Consultar(false);
        const VOSistema& vo = sistema.ObVO();
        arquivo = tela.objectName() == QLatin1String("Principal") ? vo.Nm_ArquivoFundoTelaPrincipal
                                                                    : vo.Nm_ArquivoFundoTelasFilhas;
    });
    QPalette paleta = tela.palette();
    if (arquivo.isEmpty()) {
        paleta.setBrush(QPalette::Window, QBrush(paleta.color(QPalette::Window)));
    } else {
        const QPixmap figura(arquivo);
        if (figura.isNull())
            return;
        paleta.setBrush(QPalette::Window, QBrush(figura));
    }
    tela.setAutoFillBackground(true);
    tela.setPalette(paleta);
}

}  // namespace FacadeForm
