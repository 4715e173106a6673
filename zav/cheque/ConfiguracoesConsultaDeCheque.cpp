/*
 * Builds one settings screen in two variants that differ in control names, title and the numbering
 * of two fields. The constructor picks a table of names, creates the controls under them and fills
 * the list of kinds; later lookups go through the same table, so the handlers serve both variants.
 * Choosing a kind rearranges the TCP frame, and the two overrides adjust key and focus handling
 * for certain fields before deferring to the base class.
 */
#include "ConfiguracoesConsultaDeCheque.h"

#include "ComboBox.h"
#include "TextBox.h"

#include <QLabel>

// Filled by position in nomesDo. All members have the same type, so a new or moved one must be
// matched in both tables there; the compiler won't notice a swap.
struct ConfiguracoesConsultaDeCheque::Nomes {
    const char* tela;
    const char* titulo;
    const char* tipo;
    const char* ip;
    const char* provedor;
    const char* porta;
    const char* tempo;
    const char* serie;
    const char* maquina;
    const char* login;
    const char* senha;
};

namespace {

// Position of "CHECK CHECK TCP" in Tipos, counting from 0; it must follow that entry if the table
// changes.
constexpr int CheckCheckTcp = 6;

// An entry's position becomes its item data, so inserting one in the middle renumbers those after
// it.
const char* const Tipos[] = {"NENHUMA",          "CHECK CHECK COL",   "DATACHEQ DTC EXE", "DATACHEQ MDB",
                             "DATACHEQ DTC DLL", "CHECK EXPRESS TCP", "CHECK CHECK TCP"};

}  // namespace

// Being static, it can be called while the base class is still being constructed. The tables last
// for the whole program, which keeps the reference held in m_nomes valid.
const ConfiguracoesConsultaDeCheque::Nomes& ConfiguracoesConsultaDeCheque::nomesDo(Ajuste ajuste)
{
    static const Nomes primario{"ConfiguracoesConsultaDeCheque", "Config.consulta cheque (Primária)",
                                "Tp_ConsultaCredCliente", "No_IP", "Nm_ProvedorCheck1", "No_PortaSocket",
                                "Qt_TimeOut", "No_SerieConsultaCheque1", "No_Maquina", "Ds_Login", "Ds_Senha"};
    static const Nomes secundario{"ConfiguracoesConsultaDeCheque2", "Config.consulta cheque (Secundária)",
                                  "Tp_ConsultaCredCliente2", "No_IP2", "Nm_ProvedorCheck2", "No_PortaSocket2",
                                  "Qt_TimeOut2", "No_SerieConsultaCheque2", "No_Maquina2", "Ds_Login2", "Ds_Senha2"};
    return ajuste == Primario ? primario : secundario;
}

// The fields come in the order the screen loads and saves them.
ConfiguracoesConsultaDeCheque::ConfiguracoesConsultaDeCheque(Ajuste ajuste, BOSistema& sistema,
                                                             GravadorDeLogDeErros& gravador, QColor corDoFoco,
                                                             QWidget* pai)
    : TelaDeConfiguracao(nomesDo(ajuste).tela, sistema, gravador, corDoFoco, regrasDoPontoDeVenda(), pai),
      m_nomes(nomesDo(ajuste))
{
    // The titles contain accented letters, so they are read as UTF-8, not Latin-1.
    setWindowTitle(QString::fromUtf8(m_nomes.titulo));
    const Nomes& n = m_nomes;
    const bool secundaria = ajuste == Secundario;
    using T = TipoControle;
    // Frames come before the controls that name them as container, and those controls are placed
    // relative to the frame: LblUsuario at 240 inside FraAutenticacao at 3250 sits at 3490 on the
    // form. Provider and IP share one rectangle, so only one of them may show at a time.
    montar({
        {"LblTipo", T::Label, QStringLiteral("Tipo"), -1, QRect(120, 120, 3000, 195)},
        {"FraTCP", T::Frame, QStringLiteral("Interface TCP"), -1, QRect(120, 750, 3000, 1500)},
        {"FraSerial", T::Frame, QStringLiteral("Interface Serial"), -1, QRect(120, 2350, 3000, 800)},
        {"FraAutenticacao", T::Frame, QStringLiteral("Autenticação"), -1, QRect(120, 3250, 3000, 800)},
        {"LblUsuario", T::Label, QStringLiteral("Usuário"), -1, QRect(120, 240, 1400, 195), {}, 0, "FraAutenticacao"},
        {"LblSenha", T::Label, QStringLiteral("Senha"), -1, QRect(1600, 240, 1300, 195), {}, 0, "FraAutenticacao"},
        {n.login, T::TextBox, {}, 5, QRect(120, 450, 1400, 285), {}, 0, "FraAutenticacao"},
        {n.senha, T::TextBox, {}, 6, QRect(1600, 450, 1300, 285), {}, 0, "FraAutenticacao"},
        {"LblSerie", T::Label, QStringLiteral("Serie"), -1, QRect(2040, 840, 840, 195), {}, 0, "FraTCP"},
        {n.serie, T::TextBox, {}, secundaria ? 9 : 10, QRect(2040, 1050, 840, 285), {}, 0, "FraTCP"},
        {n.provedor, T::TextBox, {}, secundaria ? 10 : 9, QRect(120, 450, 1800, 285), {}, 0, "FraTCP"},
        {"LblIP", T::Label, QStringLiteral("IP"), -1, QRect(120, 240, 1800, 195), {}, 0, "FraTCP"},
        {"LblTimeOut", T::Label, QStringLiteral("Time-out"), -1, QRect(120, 840, 900, 195), {}, 0, "FraTCP"},
        {n.tempo, T::TextBox, {}, 3, QRect(120, 1050, 900, 285), {}, 0, "FraTCP"},
        {"LblSegundos", T::Label, QStringLiteral("Segundos"), -1, QRect(1080, 1080, 900, 195), {}, 0, "FraTCP"},
        {"LblPorta", T::Label, QStringLiteral("Porta"), -1, QRect(2040, 240, 840, 195), {}, 0, "FraTCP"},
        {n.porta, T::TextBox, {}, 2, QRect(2040, 450, 840, 285), {}, 0, "FraTCP"},
        {n.ip, T::TextBox, {}, 1, QRect(120, 450, 1800, 285), {}, 0, "FraTCP"},
        {n.tipo, T::ComboBox, {}, 0, QRect(120, 330, 3000, 315)},
        {"LblPortaSerial", T::Label, QStringLiteral("Porta"), -1, QRect(120, 240, 900, 195), {}, 0, "FraSerial"},
        {n.maquina, T::TextBox, {}, 4, QRect(120, 450, 900, 285), {}, 0, "FraSerial"},
        {"cmdGravarFechar", T::CommandButton, QStringLiteral("&Gravar e fechar"), 7, QRect(120, 4200, 3000, 375)},
        {"cmdFecharSemGravar", T::CommandButton, QStringLiteral("&Fechar sem gravar"), 8, QRect(120, 4650, 3000, 375)},
        {"ShapeFoco", T::ShapeFoco},
    });
    definirTamanhoTwips(3300, 5500);
    // Masks only what is displayed; the field still holds the real text.
    controle<TextBox>(n.senha)->setEchoMode(QLineEdit::Password);
    controle<TextBox>(n.provedor)->hide();
    auto* tipo = controle<ComboBox>(n.tipo);
    for (int i = 0; i < int(std::size(Tipos)); ++i) {
        tipo->AddItem(QLatin1String(Tipos[i]));
        // NewIndex refers to the item just added, so the data must be set before the next AddItem.
        tipo->setItemData(tipo->NewIndex(), i);
    }
    // Adding items to an empty combo box selects the first, so the choice is cleared here. The
    // signal is connected afterwards, which keeps this set-up from running the handler.
    tipo->setCurrentIndex(-1);
    connect(tipo, &ComboBox::Click, this, &ConfiguracoesConsultaDeCheque::Tp_ConsultaCredCliente_Change);
}

// Hides all the variable controls first, so the result doesn't depend on the previous kind. Going
// from kind 6 to 5 removes provider and serial number, brings back the address and restores the
// "IP" caption.
void ConfiguracoesConsultaDeCheque::Tp_ConsultaCredCliente_Change()
{
    const ComboBox& tipo = *controle<ComboBox>(m_nomes.tipo);
    auto* provedor = controle<TextBox>(m_nomes.provedor);
    auto* ip = controle<TextBox>(m_nomes.ip);
    auto* serie = controle<TextBox>(m_nomes.serie);
    auto* rotuloSerie = controle<QLabel>("LblSerie");
    for (QWidget* w : std::initializer_list<QWidget*>{provedor, ip, serie, rotuloSerie})
        w->hide();
    // With nothing chosen ListIndex is -1; the first test stops there, and the address layout is
    // used.
    const bool checkCheck = tipo.ListIndex() >= 0 && tipo.ItemData(tipo.ListIndex()) == CheckCheckTcp;
    controle<QLabel>("LblIP")->setText(checkCheck ? QStringLiteral("Provedor") : QStringLiteral("IP"));
    if (checkCheck) {
        provedor->show();
        rotuloSerie->show();
        serie->show();
    } else {
        ip->show();
    }
}

// The address takes its points, which the digits-only rule refuses elsewhere.
void ConfiguracoesConsultaDeCheque::Form_KeyPress(int& KeyAscii)
{
    const QWidget* ativo = focusWidget();
    // The prefix test covers each field whose name starts with "No", such as No_IP2 or
    // No_PortaSocket, not just the address. Returning leaves KeyAscii unchanged, so the point goes
    // through.
    if (KeyAscii == '.' && ativo && ativo->objectName().left(2).toUpper() == QLatin1String("NO"))
        return;
    TelaDeConfiguracao::Form_KeyPress(KeyAscii);
}

// Answers false for time-out, provider and serial number, comparing full names from the table in
// use, so Qt_TimeOut2 matches only on the secondary screen. The base class decides for the rest.
bool ConfiguracoesConsultaDeCheque::segueFoco(const QWidget& controle) const
{
    const QString nome = controle.objectName();
    for (const char* passa : {m_nomes.tempo, m_nomes.provedor, m_nomes.serie})
        if (nome == QLatin1String(passa))
            return false;
    return TelaDeConfiguracao::segueFoco(controle);
}
