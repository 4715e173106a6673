/*
 * Fills a status bar with five labels and finds them again by object name, so the class keeps no
 * pointers beyond the bar itself. A timer owned by the bar refreshes the date label, and
 * escreverConexao rewrites the first panel when its caller asks.
 */
#include "BarraDeStatus.h"

#include "Connection.h"
#include "FormatoBR.h"
#include "Relogio.h"
#include "VOSistema.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace {

constexpr int IntervaloDaData = 60 * 1000;

// This name is the one link between the constructor and painel: 2 gives "Panel2", 5 gives "Data".
QString nomeDoPainel(int indice)
{
    return indice == 5 ? QStringLiteral("Data") : QStringLiteral("Panel%1").arg(indice);
}

}  // namespace

BarraDeStatus::BarraDeStatus(QStatusBar& barra) : m_barra(barra)
{
    barra.setObjectName(QStringLiteral("StatusBar"));
    const char* textos[] = {"Fonte de dados", "Empresa ", "Usuário do sistema", "Sequencial", ""};
    for (int i = 0; i < 5; ++i) {
        auto* p = new QLabel(QString::fromUtf8(textos[i]), &barra);
        p->setObjectName(nomeDoPainel(i + 1));
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The source panel has stretch 2 against 1 for the other four, so it takes two sixths of
        // the shared width.
        barra.addWidget(p, i == 0 ? 2 : 1);
    }
    QLabel* data = &painel(5);
    auto mostrarData = [data] {
        data->setText(FormatoBR::data(Relogio::atual().agora(), QStringLiteral("dd/mm/yyyy")));
    };
    mostrarData();
    auto* relogio = new QTimer(&barra);
    // The label is the connection's context, so the lambda is not called once the label is gone.
    QObject::connect(relogio, &QTimer::timeout, data, mostrarData);
    relogio->start(IntervaloDaData);
}

QLabel& BarraDeStatus::painel(int indice) const
{
    // indice must be 1 to 5: another number names no label, and the result is dereferenced.
    return *m_barra.findChild<QLabel*>(nomeDoPainel(indice));
}

void BarraDeStatus::escreverConexao(VOSistema& vo) const
{
    const bool aberta = vo.ConnectionDb().State() != db::adStateClosed;
    QLabel& fonte = painel(1);
    // Capitals apply to the source alone: "SQLite" with "dados.db" reads "SQLITE - DADOS.DB>
    // CONEXÃO ABERTA".
    fonte.setText((vo.Provider + QStringLiteral(" - ") + vo.ServidorBd).toUpper()
                  + (aberta ? QStringLiteral("> CONEXÃO ABERTA") : QStringLiteral("> CONEXÃO FECHADA")));
    fonte.setToolTip(aberta ? vo.Nm_MetodoAbriuConexao : QString());
}
