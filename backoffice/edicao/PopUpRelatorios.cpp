#include "PopUpRelatorios.h"

#include "EditingContext.h"
#include "EditingErrors.h"
#include "EditingScreen.h"
#include "MainWindowEditing.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace {

// One item of the holder: the captions of its submenus and its own, each
// submenu's control name, the item's control and the member it calls.
struct ItemDeRelatorio {
    const char* submenu;
    const char* captionDoSubmenu;
    const char* controle;
    const char* caption;
    const char* membro;
};

const ItemDeRelatorio itens[] = {
    {"mnuMapaResumoECF", "Mapa Resumo ECF", "mnuMapaResumoECFFormulario", "Formulário", "ImprimeFormulario"},
};

}  // namespace

PopUpRelatorios& PopUpRelatorios::instancia()
{
    static PopUpRelatorios holder;
    return holder;
}

PopUpRelatorios::PopUpRelatorios()
{
    setObjectName(QStringLiteral("PopUpRelatorios"));
    m_raiz = new QMenu(QStringLiteral("Cadastros"));
    m_raiz->setObjectName(QStringLiteral("mnuCadastros"));
    for (const ItemDeRelatorio& i : itens) {
        QMenu* sub = submenu(QLatin1String(i.submenu));
        if (!sub) {
            sub = m_raiz->addMenu(QString::fromUtf8(i.captionDoSubmenu));
            sub->setObjectName(QLatin1String(i.submenu));
        }
        QAction* acao = sub->addAction(QString::fromUtf8(i.caption));
        acao->setObjectName(QLatin1String(i.controle));
        const QString controle = QLatin1String(i.controle);
        connect(acao, &QAction::triggered, this, [this, controle] { executarItem(controle); });
    }
}

// The holder outlives the application; a menu that was shown has a window
// that went with it and must not be touched after.
PopUpRelatorios::~PopUpRelatorios()
{
    if (QCoreApplication::instance())
        delete m_raiz;
}

QMenu* PopUpRelatorios::submenu(const QString& nome) const
{
    return m_raiz->findChild<QMenu*>(nome);
}

QAction* PopUpRelatorios::item(const QString& nome) const
{
    return m_raiz->findChild<QAction*>(nome);
}

void PopUpRelatorios::executarItem(const QString& nome)
{
    const QString handler = nome + QStringLiteral("_Click");
    try {
        const auto achado = std::find_if(std::begin(itens), std::end(itens),
                                         [&](const ItemDeRelatorio& i) { return nome == QLatin1String(i.controle); });
        MainWindowEditing* edicao = EditingContext::edicao();
        QWidget* tela = edicao ? edicao->ActiveForm() : nullptr;
        if (!tela)
            ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido, QStringLiteral("ActiveForm"));
        auto* contrato = dynamic_cast<EditingScreen*>(tela);
        if (!contrato || achado == std::end(itens))
            ErroEdicao::lancar(ErroEdicao::MembroInexistente, tela->objectName());
        contrato->ChamarMembro(QLatin1String(achado->membro));
    } catch (...) {
        const Erro e = Erro::atual();
        semPropagarFalha([&] {
            EditingContext::registrar(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", PopUpRelatorios.") + handler,
                                      handler);
        });
    }
}

void PopUpRelatorios::mostrar(const QString& nome, QWidget& tela)
{
    QMenu* menu = submenu(nome);
    if (!menu)
        return;
    emit submenuVaiAparecer(*menu);
    menu->exec(tela.mapToGlobal(QPoint(0, 0)));
}
