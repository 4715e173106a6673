/*
 * Shows the database settings held by the system object and lets the user edit them in the
 * dialog's own boxes. Form_Load copies the values in, Provider_Click adapts the server row to the
 * chosen engine, and the two "..." buttons fill a box from a file dialog. Nothing is written back
 * to the system object here: the closing buttons set Fl_DigitadoOk and hide the form, whose
 * controls still hold what was typed.
 */
#include "BancoDeDados.h"

#include "ComboBox.h"
#include "DialogosComuns.h"
#include "Enumeracoes.h"
#include "ShapeFoco.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

const char* const Nome = "BancoDeDados";

// Our two engines, by the name the settings keep, with their database kind.
struct Provedor {
    const char* nome;
    CdBancoDadosEnum codigo;
    const char* rotulo;  // the caption over the server box
    bool arquivo;        // a data file the "..." beside it may pick
};

// One row per engine drives the provider list, the caption over the server box and the visibility
// of its "..." button. The name is both the text shown and the key that Form_Load and provedor
// look up, so changing it would orphan settings already stored.
constexpr Provedor provedores[] = {
    {"PostgreSQL", BancoDadosSqlServer2000, "Nome do servidor", false},
    {"SQLite", BancoDadosAcess1997, "Arquivo de dados", true},
};

// Compares the whole name, case included; null stands for a blank or unknown choice, which
// Provider_Click handles.
const Provedor* provedor(const QString& nome)
{
    for (const Provedor& p : provedores)
        if (nome == QLatin1String(p.nome))
            return &p;
    return nullptr;
}

}  // namespace

// The system object is kept by reference and read again in Form_Load, so it must outlive the
// dialog.
BancoDeDados::BancoDeDados(const VOSistema& sistema, QWidget* pai) : Formulario(pai), m_sistema(sistema)
{
    setObjectName(QLatin1String(Nome));
    setWindowTitle(QStringLiteral("Fonte de Dados"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setKeyPreview(true);
    // Three labels share the name "lblStep3", so their order in this table is what tells them
    // apart further down.
    construirControles({
        {"fraStep3", TipoControle::Frame, QStringLiteral("Conexão"), -1, QRect(100, 120, 7500, 2100)},
        {"lblStep3", TipoControle::Label, QStringLiteral("Provedor"), -1, QRect(150, 255, 3000, 195), {}, 0,
         "fraStep3"},
        {"Provider", TipoControle::ComboBox, {}, 0, QRect(150, 450, 7200, 315), {}, 0, "fraStep3"},
        {"lblStep3", TipoControle::Label, QStringLiteral("Servidor"), -1, QRect(150, 795, 3000, 195), {}, 0,
         "fraStep3"},
        {"DataSource", TipoControle::TextBox, {}, 1, QRect(150, 1000, 6800, 315), {}, 0, "fraStep3"},
        {"cmdProcurar", TipoControle::CommandButton, QStringLiteral("..."), 2, QRect(7035, 1000, 315, 315), {}, 0,
         "fraStep3"},
        {"lblStep3", TipoControle::Label, QStringLiteral("Diretorio compartilhado"), -1, QRect(150, 1350, 3000, 195),
         {}, 0, "fraStep3"},
        {"Ds_PathArquivos", TipoControle::TextBox, {}, 3, QRect(150, 1550, 6800, 315), {}, 0, "fraStep3"},
        {"cmdProcurarDs_PathArquivos", TipoControle::CommandButton, QStringLiteral("..."), 4,
         QRect(7035, 1550, 315, 315), {}, 0, "fraStep3"},
        {"cmdOK", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 5, QRect(100, 2400, 2000, 315)},
        {"cmdCancel", TipoControle::CommandButton, QStringLiteral("Fechar sem gravar"), 6,
         QRect(2180, 2400, 2000, 315)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(7695, 2880);
    setFixedSize(size());
    m_provider = controle<ComboBox>("Provider");
    // Index 1 is the second "lblStep3" of the table, the one over the server box. Another label of
    // that name placed before it would shift the index, and Provider_Click would rewrite the wrong
    // caption.
    m_rotuloServidor = findChildren<QLabel*>(QStringLiteral("lblStep3")).at(1);
    m_dataSource = controle<TextBox>("DataSource");
    m_pathArquivos = controle<TextBox>("Ds_PathArquivos");
    m_procurar = controle<QPushButton>("cmdProcurar");
    m_procurarPasta = controle<QPushButton>("cmdProcurarDs_PathArquivos");
    m_foco = controle<ShapeFoco>("ShapeFoco");
    m_foco->hide();
    for (const Provedor& p : provedores) {
        m_provider->AddItem(QString::fromUtf8(p.nome));
        m_provider->setItemData(m_provider->NewIndex(), p.codigo);
    }
    // The list starts without a choice, so a blank provider is not mistaken for the first engine.
    // This comes before the connect below, so it cannot run Provider_Click.
    m_provider->setCurrentIndex(-1);
    connect(m_provider, &ComboBox::Click, this, &BancoDeDados::Provider_Click);
    connect(m_procurar, &QPushButton::clicked, this, &BancoDeDados::cmdProcurar_Click);
    connect(m_procurarPasta, &QPushButton::clicked, this, &BancoDeDados::cmdProcurarDs_PathArquivos_Click);
    connect(controle<QPushButton>("cmdOK"), &QPushButton::clicked, this, &BancoDeDados::CmdOk_Click);
    connect(controle<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &BancoDeDados::cmdCancel_Click);
    // focusChanged reports for the whole application, hence the test that the widget lies inside
    // this dialog; agora is null when the focus leaves the program. With this as context the
    // connection ends with the dialog.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora && isAncestorOf(agora))
            RealcaFoco(agora);
    });
}

// The fields as the program holds them; a stored provider that is not ours
// leaves the list without a choice.
bool BancoDeDados::Form_Load()
{
    const int indice = m_provider->findText(m_sistema.Provider);
    if (indice >= 0)
        m_provider->setListIndex(indice);
    m_dataSource->setText(m_sistema.ServidorBd);
    m_pathArquivos->setText(m_sistema.Ds_PathArquivos);
    return true;
}

void BancoDeDados::Provider_Click()
{
    const Provedor* p = provedor(m_provider->Text());
    m_rotuloServidor->setText(p ? QString::fromUtf8(p->rotulo) : QStringLiteral("Servidor"));
    // "PostgreSQL" hides the button, as a server name is typed; "SQLite" shows it, as the source
    // is a file. Without a known engine it stays visible under the neutral caption "Servidor".
    m_procurar->setVisible(!p || p->arquivo);
}

void BancoDeDados::cmdProcurar_Click()
{
    // The file dialog starts in the folder of the path now in the box; an empty answer leaves the
    // box as it was.
    const QString arquivo =
        DialogosComuns::abrirArquivo(this, QStringLiteral("Banco de dados"), QStringLiteral("Bancos SQLite (*.db)"),
                                     QFileInfo(m_dataSource->Text()).absolutePath());
    if (!arquivo.isEmpty())
        m_dataSource->setText(arquivo);
}

// Any file inside the wanted folder picks the folder.
void BancoDeDados::cmdProcurarDs_PathArquivos_Click()
{
    // Disabled while the file dialog is up, so a second click cannot open another one.
    m_procurarPasta->setEnabled(false);
    const QString arquivo = DialogosComuns::abrirArquivo(
        this, QStringLiteral("Diretório dos Arquivos Compartilhados"), QStringLiteral("Todos arquivos (*)"),
        m_pathArquivos->Text());
    // The file name is dropped: picking "/srv/comum/nota.txt" stores "/srv/comum".
    if (!arquivo.isEmpty())
        m_pathArquivos->setText(QFileInfo(arquivo.trimmed()).absolutePath());
    m_procurarPasta->setEnabled(true);
}

void BancoDeDados::CmdOk_Click()
{
    // The flag is set before hiding, so an opener that resumes when the form disappears reads the
    // new answer.
    Fl_DigitadoOk = true;
    hide();
}

void BancoDeDados::cmdCancel_Click()
{
    Fl_DigitadoOk = false;
    hide();
}

// Enter moves on as Tab; Esc goes on to the cancel button. Paths and
// server names are taken as typed: case and characters such as "_" are theirs.
void BancoDeDados::Form_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13) {
        // KeyAscii is a reference: the caller gets 0 back in place of the Enter, while other keys
        // pass unchanged.
        KeyAscii = 0;
        focusNextChild();
    }
}

void BancoDeDados::RealcaFoco(QWidget* controle)
{
    // Hidden first, so a control without a parent leaves no frame around the control that had the
    // focus before.
    m_foco->hide();
    if (controle->parentWidget())
        m_foco->envolver(controle);
}
