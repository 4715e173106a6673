/*
 * Loads the chart of accounts into a three-level tree and lets the user pick a leaf. Form_Load
 * calls carregarArvore, which reads the rows in order and tags each node with its level and
 * account code. A double click or Enter reaches escolher, which reads those tags back and stores
 * the code before hiding the form.
 */
#include "BuscaContaContabil.h"

#include "BOContaContabil.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Data roles on column 0 of a node, written by no and read by escolher; they keep the choice
// independent of the caption.
constexpr int nivelDoItem = Qt::UserRole;
constexpr int contaDoItem = Qt::UserRole + 1;

// Reads the current row, so the recordset must stand on one. The node comes back without a parent,
// and the caller has to attach it to the tree, which then owns it.
QTreeWidgetItem* no(const db::Recordset& rs, int nivel)
{
    auto* item = new QTreeWidgetItem(
        {rs.valor(QStringLiteral("Cd_ContaContabil")).paraString() + QStringLiteral(" - ")
         + rs.valor(QStringLiteral("Nm_ContaContabil")).paraString().trimmed()});
    item->setData(0, nivelDoItem, nivel);
    item->setData(0, contaDoItem, rs.valor(QStringLiteral("Cd_ContaContabil")).paraLong());
    return item;
}

// Enter on a node chooses it, as a double click does.
class ArvoreDeContas : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Enter emits the tree's own double-click signal, so both gestures end in escolher.
        // Without a current node the key goes to the base class, as the other keys do.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem())
            emit itemDoubleClicked(currentItem(), 0);
        else
            QTreeWidget::keyPressEvent(e);
    }
};

}  // namespace

BuscaContaContabil::BuscaContaContabil(BOSistema& sistema, GravadorDeLogDeErros& gravador, QWidget* pai)
    : Formulario(pai)
    , m_sistema(sistema)
    , m_gravador(gravador)
{
    setObjectName(QStringLiteral("BuscaContaContabil"));
    setWindowTitle(QStringLiteral("Pesquisar Conta (Receita/Despesa)"));
    auto* arvore = new ArvoreDeContas(this);
    // The tree is built outside construirControles, so it needs this name for carregarArvore to
    // find it.
    arvore->setObjectName(QStringLiteral("tvwContas"));
    arvore->header()->hide();
    construirControles({
        {.nome = "cmdFechar", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Fechar"), .tabIndex = 1},
    });
    auto* leiaute = new QVBoxLayout(this);
    leiaute->addWidget(arvore);
    leiaute->addWidget(controle<QPushButton>("cmdFechar"), 0, Qt::AlignRight);
    definirTamanhoTwips(6000, 6000);
    connect(arvore, &QTreeWidget::itemDoubleClicked, this, &BuscaContaContabil::escolher);
    connect(controle<QPushButton>("cmdFechar"), &QPushButton::clicked, this, [this] {
        // Cleared so that a code chosen earlier is not taken for the answer after closing.
        Cd_ContaContabil = 0;
        hide();
    });
}

bool BuscaContaContabil::Form_Load()
{
    try {
        carregarArvore();
    } catch (...) {
        const Erro e = Erro::atual();
        m_gravador.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", BuscaContaContabil.Form_Load"),
                                       QStringLiteral("Form_Load"), true, m_gravador.NomeArquivoLog(), false, true);
    }
    // True after a failure too: the error was already reported in the handler and goes no further.
    return true;
}

// One pass over the chart's order: a level-1 node when Cd_Nivel1 changes, a
// level-2 node when Cd_Nivel2 changes, every other row a level-3 node under
// the last level-2 node.
void BuscaContaContabil::carregarArvore()
{
    auto* arvore = controle<QTreeWidget>("tvwContas");
    // Emptied before anything can fail, so a repeated load neither doubles the nodes nor leaves
    // old ones.
    arvore->clear();
    ConexaoAberta conexao(m_sistema.ObVO(), QStringLiteral("BuscaContaContabil.Form_Load"));
    BOContaContabil contas;
    contas.setObBOSistema(&m_sistema);
    contas.ObVO().Cd_PessoaUsuaria = m_sistema.ObVO().Cd_PessoaUsuaria;
    contas.ObVO().Cd_Nivel1 = Cd_Nivel1Mostrar;
    db::Recordset rs = contas.rsContas();
    QTreeWidgetItem* nivel1 = nullptr;
    QTreeWidgetItem* nivel2 = nullptr;
    Variant ultimoNivel1, ultimoNivel2;
    // Rows with (Cd_Nivel1, Cd_Nivel2) of (1,0), (1,1), (1,1), (1,2), (2,0) give a level-1 node, a
    // level-2 node, a level-3 node under it, a second level-2 node and a new level-1 node. The
    // result depends on the row order: an account arriving before its parent would itself become
    // the parent.
    for (; !rs.Eof(); rs.MoveNext()) {
        const Variant n1 = rs.valor(QStringLiteral("Cd_Nivel1"));
        const Variant n2 = rs.valor(QStringLiteral("Cd_Nivel2"));
        if (!nivel1 || n1 != ultimoNivel1) {
            nivel1 = no(rs, 1);
            arvore->addTopLevelItem(nivel1);
            // Forgetting the old level-2 node makes the next row of this group open its own,
            // instead of hanging under the previous group.
            nivel2 = nullptr;
            ultimoNivel2 = Variant();
        } else if (!nivel2 || n2 != ultimoNivel2) {
            nivel2 = no(rs, 2);
            nivel1->addChild(nivel2);
        } else {
            nivel2->addChild(no(rs, 3));
        }
        ultimoNivel1 = n1;
        ultimoNivel2 = n2;
    }
    // The recordset is closed while its connection is still open.
    rs.Close();
    conexao.fechar();
    arvore->expandAll();
}

void BuscaContaContabil::escolher(QTreeWidgetItem* item)
{
    // Nodes of levels 1 and 2 are headings: the dialog stays open and the code keeps its value.
    if (item->data(0, nivelDoItem).toInt() != 3)
        return;
    Cd_ContaContabil = item->data(0, contaDoItem).toInt();
    hide();
}
