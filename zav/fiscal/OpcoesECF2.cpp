/*
 * Runs a smaller options dialog: a printer, a date period and a folder picked from a drive list
 * and a directory list. Choosing a drive or activating a folder leads to one method that checks
 * the directory, stores it as the current folder and refills the list, so both change only when
 * the folder can be read. The cancelled flag starts true on load and turns false only at the end
 * of an OK whose checks all passed. The caller sets the edit types before the checks run and reads
 * the answers afterwards.
 */
#include "OpcoesECF2.h"

#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "Data.h"
#include "LoadCombo.h"
#include "Relogio.h"
#include "Twips.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace {

// The same text is added as a row and compared on activation, so a single constant keeps the two
// in agreement.
const QString AcimaDaPasta = QStringLiteral("..");

}  // namespace

OpcoesECF2::OpcoesECF2(VOSistema& sistema, GravadorDeLogDeErros& gravador, QWidget* pai)
    : FormularioDoPontoDeVenda("OpcoesECF2", pai), m_sistema(sistema), m_gravador(gravador)
{
    setWindowTitle(QStringLiteral("Opções ECF"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    using T = TipoControle;
    construirControles({
        {"LblECF", T::Label, QStringLiteral("ECF"), -1, QRect(120, 240, 600, 195)},
        {"No_Impressora", T::ComboBox, {}, 0, QRect(1080, 180, 3700, 315)},
        {"LblFiltro", T::Label, QStringLiteral("Filtro"), -1, QRect(120, 720, 1000, 195)},
        {"FraData", T::Frame, QStringLiteral("Período"), -1, QRect(1080, 640, 3700, 700)},
        {"Dt_Inicial", T::DTPicker, {}, 1, QRect(120, 280, 1600, 315), {}, 0, "FraData"},
        {"Dt_Final", T::DTPicker, {}, 2, QRect(1860, 280, 1700, 315), {}, 0, "FraData"},
        {"LblSalvar", T::Label, QStringLiteral("Salvar em"), -1, QRect(120, 1500, 950, 195)},
        {"Drive", T::ComboBox, {}, 3, QRect(1080, 1440, 3700, 315)},
        {"OKButton", T::CommandButton, QStringLiteral("OK"), 5, QRect(4920, 180, 1215, 375)},
        {"CancelButton", T::CommandButton, QStringLiteral("Cancelar"), 6, QRect(4920, 660, 1215, 375)},
        {"ShapeFoco", T::ShapeFoco},
    });
    // The directory list is created by hand, outside the control table, so its twips are converted
    // here and its tab place is set explicitly: between Drive, with index 3, and OK, with index 5.
    m_dir = new QListWidget(this);
    m_dir->setObjectName(QStringLiteral("Dir"));
    m_dir->setGeometry(QRect(Twips::pixels(1080), Twips::pixels(1830), Twips::pixels(3700), Twips::pixels(1500)));
    setTabOrder(controle<QWidget>("Drive"), m_dir);
    setTabOrder(m_dir, controle<QWidget>("OKButton"));
    definirTamanhoTwips(6285, 4005);
    // The period's frame has no labels: a date refused is named as the other messages name it.
    controle<DTPicker>("Dt_Inicial")->setToolTip(QStringLiteral("Data Inicial"));
    controle<DTPicker>("Dt_Final")->setToolTip(QStringLiteral("Data Final"));
    m_listaImpressoras = controle<ComboBox>("No_Impressora");
    m_drive = controle<ComboBox>("Drive");
    // This entry must stay first, because Drive_Change knows the mapped drive by index 0 and not
    // by its text.
    m_drive->AddItem(QStringLiteral("c:"));
    m_drive->AddItem(QDir::rootPath());
    connect(m_drive, &ComboBox::Click, this, [this] { Drive_Change(); });
    connect(m_dir, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The parent row yields a path such as "/a/b/..", which abrirPasta stores as "/a". The
        // result is ignored: a folder that cannot be opened leaves the list as it was.
        abrirPasta(item->text() == AcimaDaPasta ? QDir(m_pasta).absoluteFilePath(AcimaDaPasta)
                                               : QDir(m_pasta).filePath(item->text()));
    });
    connect(controle<QPushButton>("OKButton"), &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(controle<QPushButton>("CancelButton"), &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    seguirFoco();
}

void OpcoesECF2::setTipoEdicaoImpressora(int tipo)
{
    m_impressora = tipo;
    // The row is hidden and the others keep their places. Type 2 looks like type 1 here and
    // differs only in the OK check.
    for (const char* nome : {"LblECF", "No_Impressora"})
        controle<QWidget>(nome)->setVisible(tipo != 0);
    m_listaImpressoras->setEnabled(tipo != 0);
}

void OpcoesECF2::setTipoEdicaoFiltro(int tipo)
{
    // The type is not kept, so 1 and 2 act alike, and OK checks the dates even when the frame is
    // disabled.
    controle<QWidget>("FraData")->setEnabled(tipo != 0);
}

bool OpcoesECF2::Form_Load()
{
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    controle<DTPicker>("Dt_Inicial")->setValue(hoje);
    controle<DTPicker>("Dt_Final")->setValue(hoje);
    // Cancelled is the starting answer, so a form that never reaches a valid OK reports it.
    m_cancelado = true;
    LoadCombo::CarregaComboBox(m_sistema, m_gravador, *m_listaImpressoras);
    // It rearranges entries already in the list, so it has to run after CarregaComboBox.
    impressoraDaPastaPrimeiro();
    m_drive->setListIndex(0);
    return true;
}

// This folder's printer right after the empty entry, where the first Down
// takes it: on a second computer its own, not the first computer's.
void OpcoesECF2::impressoraDaPastaPrimeiro()
{
    const int daPasta = int(m_sistema.No_Ecf);
    // Nothing moves when the printer is absent (-1), sits on the empty entry (0) or is already
    // first (1).
    const int indice = m_listaImpressoras->findData(daPasta);
    if (indice <= 1)
        return;
    // The text is read before the removal, which would lose it. With codes 0, 1, 2, 5 and this
    // folder's 5, index 3 moves to 1 and the order becomes 0, 5, 1, 2.
    const QString texto = m_listaImpressoras->itemText(indice);
    m_listaImpressoras->removeItem(indice);
    m_listaImpressoras->insertItem(1, texto, daPasta);
}

// Closed from its title bar it answers as cancelled.
void OpcoesECF2::Form_Unload(bool&)
{
    m_cancelado = true;
}

void OpcoesECF2::Form_KeyPress(int& KeyAscii)
{
    caminhar(KeyAscii);
}

// Drive c: is the station's mapped drive root. A drive that cannot be read
// is offered again until the cashier gives up, the folders staying as they
// were.
void OpcoesECF2::Drive_Change()
{
    // Entries other than the first are used as paths directly, so their text must be a valid root.
    const QString raiz = m_drive->ListIndex() == 0 ? Caminhos::raizDrive() : m_drive->currentText();
    // Each retry tests the drive afresh. The second button, Cancel, is the default, so confirming
    // without choosing ends the loop.
    while (!abrirPasta(raiz)) {
        if (CaixaMensagem::atual().mostrar(QStringLiteral("Unidade não disponível."),
                                           QStringLiteral("Unidade indisponível"), vbRetryCancel, vbCritical,
                                           vbDefaultButton2)
            != vbRetry)
            return;
    }
}

bool OpcoesECF2::abrirPasta(const QString& pasta)
{
    const QDir dir(pasta);
    // Both tests come before any change, which is what lets a failed call keep the current folder
    // and its rows.
    if (!dir.exists() || !dir.isReadable())
        return false;
    m_pasta = dir.absolutePath();
    m_dir->clear();
    // A root has no parent, so the row that goes up is left out there.
    if (!dir.isRoot())
        m_dir->addItem(AcimaDaPasta);
    // Qt's own "." and ".." are filtered out, since the parent row is added separately above;
    // files are not listed.
    m_dir->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    return true;
}

uint8_t OpcoesECF2::No_Impressora() const
{
    const int indice = m_listaImpressoras->ListIndex();
    // With nothing selected the answer is 0, which OK refuses when the printer is required. Codes
    // must fit in eight bits.
    return indice < 0 ? 0 : uint8_t(m_listaImpressoras->ItemData(indice));
}

QDateTime OpcoesECF2::Dt_Inicial() const
{
    return controle<DTPicker>("Dt_Inicial")->Value();
}

QDateTime OpcoesECF2::Dt_Final() const
{
    return controle<DTPicker>("Dt_Final")->Value();
}

bool OpcoesECF2::recusar(const QString& mensagem, QWidget* foco)
{
    CaixaMensagem::atual().mostrar(mensagem, Vexo::TituloAplicacao, vbOKOnly, vbExclamation);
    // There is no null check here, so callers must always pass the control that is to take the
    // focus.
    foco->setFocus();
    return false;
}

void OpcoesECF2::OKButton_Click()
{
    // An unaccepted date ends the OK before the period is compared, and no message is shown from
    // here.
    if (!controle<DTPicker>("Dt_Inicial")->dataAceita() || !controle<DTPicker>("Dt_Final")->dataAceita())
        return;
    // A period of one day, with both dates equal, passes.
    if (Dt_Final() < Dt_Inicial()) {
        recusar(QStringLiteral("'Data Inicial' maior que 'Data Final'"), controle<QWidget>("Dt_Inicial"));
        return;
    }
    if (m_impressora == 2 && No_Impressora() == 0) {
        recusar(QStringLiteral("É obrigatório selecionar o ECF"), m_listaImpressoras);
        return;
    }
    hide();
    // Written after hide but still within the handler, so a modal caller reads the new value when
    // it resumes.
    m_cancelado = false;
}

void OpcoesECF2::CancelButton_Click()
{
    hide();
    m_cancelado = true;
}
