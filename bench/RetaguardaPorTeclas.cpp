/*
 * Drives the back office's main window by injected keys and picked menu items, and collects what
 * it shows. Picking an item runs the whole command inside that call, so a dialog's keys must be
 * queued with `esperar` before the item is picked or the button struck. The dialog then arrives in
 * `Dialogos::rodar`, which takes the front entry of the queue and strikes its keys, while message
 * boxes arrive in `Caixas::exibir` and their texts pile up until `tirar`. A step that goes wrong
 * adds a line to one shared list and the run goes on.
 */
#include "RetaguardaPorTeclas.h"

#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "Enumeracoes.h"
#include "JanelaDeRelatorio.h"
#include "ModuleVarnelo.h"
#include "Principal.h"
#include "VOSistema.h"
#include "VOUsuario.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QTest>

RetaguardaPorTeclas::RetaguardaPorTeclas(const teste::BancoDeTeste& banco, const QString& pasta,
                                         std::initializer_list<const char*> direitos)
{
    ModuleVarnelo::IniciarVariaveisGlobais();
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    banco.apontar(sistema.ObVO());
    sistema.ObVO().Cd_PessoaUsuaria = 1;
    sistema.ObVO().Ds_PathArquivos = pasta;
    ModuleVarnelo::ConsultarEmpresaUsuaria();
    ModuleVarnelo::ConsultarAtividadeEconomica();
    VOUsuario& usuario = ModuleVarnelo::ObBOUsuario().ObVO();
    usuario.Cd_PessoaUsuaria = 1;
    // The rights are in place before the window is built and loaded, so whatever it reads of the
    // user then finds them.
    for (const char* direito : direitos)
        usuario.definir(QString::fromLatin1(direito), Variant(static_cast<int32_t>(Fl_OpcaoPermitida)));
    m_janela = std::make_unique<Principal>();
    m_janela->show();
    m_janela->MDIForm_Load();
    // Keys go to `QApplication::focusWidget()`, which is null while no window of the application
    // is active.
    QApplication::setActiveWindow(m_janela.get());
    if (!QTest::qWaitForWindowActive(m_janela.get()))
        tropecar(QStringLiteral("the main window did not become active"));
}

RetaguardaPorTeclas::~RetaguardaPorTeclas()
{
    // Members are destroyed only after this body, so the window is released by hand, while the
    // module's globals still stand.
    m_janela.reset();
    ModuleVarnelo::Descarregar();
}

void RetaguardaPorTeclas::menu(const char* item)
{
    auto* acao = m_janela->findChild<QAction*>(QLatin1String(item));
    // Triggering a disabled action does nothing, which would pass for a command that had no box to
    // show.
    if (!acao || !acao->isEnabled() || !acao->isVisible()) {
        tropecar(QStringLiteral("the menu item %1 is not there to pick").arg(QLatin1String(item)));
        return;
    }
    acao->trigger();
    QCoreApplication::processEvents();
}

QString RetaguardaPorTeclas::comandoDoDia(const char* item, const char* dialogo)
{
    // Tab to "&Ok" and Space: its Alt+O would click it only after the
    // button's 100 ms press animation.
    esperar(QLatin1String(dialogo), [] {
        if (irPara(QStringLiteral("CmdOk"), Qt::Key_Tab))
            teclar(Qt::Key_Space);
        else
            tropecar(QStringLiteral("\"&Ok\" never had the focus (%1)").arg(foco()));
    });
    // The keys were queued first because this call returns only once the dialog has been answered.
    menu(item);
    return tirarCaixas();
}

void RetaguardaPorTeclas::fecharTelas()
{
    m_janela->findChild<QMdiArea*>(QStringLiteral("Frame"))->closeAllSubWindows();
    QCoreApplication::processEvents();
}

bool RetaguardaPorTeclas::salvarPrevia(const QString& pdf)
{
    JanelaDeRelatorio* previa = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<JanelaDeRelatorio*>(w); j && j->isVisible())
            previa = j;
    if (!previa)
        return false;
    previa->activateWindow();
    if (!QTest::qWaitForWindowActive(previa))
        tropecar(QStringLiteral("the preview did not become active"));
    // The path is captured by value; the keys run later, from inside the Space that presses the
    // button below.
    esperar(QStringLiteral("DialogoSalvarArquivo"), [pdf] {
        digitar(pdf);
        teclar(Qt::Key_Return);
    });
    if (irPara(QStringLiteral("cmdSalvarPdf"), Qt::Key_Tab))
        teclar(Qt::Key_Space);
    else
        tropecar(QStringLiteral("\"Salvar PDF\" never had the focus"));
    previa->close();
    delete previa;
    // True says that a preview was found; a step that failed shows only in `tropecos()`.
    return true;
}

QString RetaguardaPorTeclas::tirarCaixas() { return m_caixas.tirar(); }

void RetaguardaPorTeclas::esperar(const QString& dialogo, std::function<void()> teclas)
{
    m_modais.esperar(dialogo, std::move(teclas));
}

// ---- Keys -------------------------------------------------------------------

void RetaguardaPorTeclas::teclar(Qt::Key tecla, Qt::KeyboardModifiers mod)
{
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClick(w, tecla, mod);
    else
        tropecar(QStringLiteral("no widget has the focus for a key"));
}

void RetaguardaPorTeclas::digitar(const QString& texto)
{
    // The focus is read again for each character, since typing one may move it to another widget.
    for (const QChar ch : texto)
        if (QWidget* w = QApplication::focusWidget())
            QTest::keyClicks(w, QString(ch));
}

QString RetaguardaPorTeclas::foco()
{
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

bool RetaguardaPorTeclas::irPara(const QString& controle, Qt::Key tecla)
{
    // Strikes no key if the control already has the focus, and gives up after 40, so a name that
    // is never reached cannot loop forever.
    for (int i = 0; i < 40 && foco() != controle; ++i)
        teclar(tecla);
    return foco() == controle;
}

// 17 December 2026 is typed as 17122026, without separators.
void RetaguardaPorTeclas::digitarData(const QDate& d) { digitar(d.toString(QStringLiteral("ddMMyyyy"))); }

void RetaguardaPorTeclas::pressionar(const char* botao)
{
    if (irPara(QLatin1String(botao), Qt::Key_Escape))
        teclar(Qt::Key_Space);
    else
        tropecar(QStringLiteral("the button %1 never had the focus (%2)").arg(QLatin1String(botao), foco()));
}

QStringList& RetaguardaPorTeclas::tropecos()
{
    static QStringList lista;
    return lista;
}

void RetaguardaPorTeclas::tropecar(const QString& o) { tropecos() << o; }

// ---- Boxes and dialogs --------------------------------------------------------

QString RetaguardaPorTeclas::Caixas::tirar()
{
    // Boxes A and B come back as "A / B"; a second call right after gives an empty string.
    const QString r = m_textos.join(QStringLiteral(" / "));
    m_textos.clear();
    return r;
}

RespostaMsgBox RetaguardaPorTeclas::Caixas::exibir(const QString& texto, const QString&, BotoesMsgBox botoes,
                                                   IconeMsgBox, BotaoPadraoMsgBox)
{
    m_textos << texto;
    return botoes == vbYesNo ? vbYes : vbOK;
}

int RetaguardaPorTeclas::Dialogos::rodar(QDialog& dialogo)
{
    // No `exec()` runs here to reset the result, so one left by an earlier showing would otherwise
    // be returned.
    dialogo.setResult(QDialog::Rejected);
    // Only the front entry counts: with A and B queued, B coming first is rejected and both
    // entries stay.
    if (m_fila.empty() || m_fila.front().first != dialogo.objectName()) {
        tropecar(QStringLiteral("the dialog %1 came unasked").arg(dialogo.objectName()));
        return QDialog::Rejected;
    }
    // The entry leaves the queue before its keys run, because they may open another dialog, which
    // re-enters this method and must find its own entry in front.
    const auto teclas = std::move(m_fila.front().second);
    m_fila.pop_front();
    dialogo.show();
    dialogo.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialogo) ||
        !QTest::qWaitFor([&] { return dialogo.isAncestorOf(QApplication::focusWidget()); }, 2000))
        tropecar(QStringLiteral("the dialog %1 never had the focus").arg(dialogo.objectName()));
    teclas();
    // A key may close the dialog only after some events, so they are processed for up to 2 seconds
    // before it is hidden by force.
    if (!QTest::qWaitFor([&] { return !dialogo.isVisible(); }, 2000)) {
        tropecar(QStringLiteral("the dialog %1 stayed open after its keys").arg(dialogo.objectName()));
        dialogo.hide();
    }
    return dialogo.result();
}
