/*
 * Turns the "|"-separated filter into the form Qt expects and shows the open or save dialog. Both
 * results pass through one private method, which remembers the last non-empty choice as the next
 * starting point.
 */
#include "CommonDialog.h"

#include "DialogosComuns.h"

#include <QFileInfo>
#include <QStringList>

QString CommonDialog::filtroDoQt() const
{
    const QStringList partes = Filter.split(QLatin1Char('|'));
    QStringList pares;
    // A last part without a partner is dropped: "A|*.a|B" gives one pair.
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString descricao = partes[i];
        const QString padroes = QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!descricao.contains(QLatin1Char('(')))
            descricao += QStringLiteral(" (") + padroes + QLatin1Char(')');
        pares << descricao;
    }
    const int escolhido = FilterIndex - 1;
    // With three pairs, FilterIndex 3 becomes 2 and moves the last to the front; 1, 0 or 4 leaves
    // the order alone.
    if (escolhido > 0 && escolhido < pares.size())
        pares.move(escolhido, 0);
    return pares.join(QStringLiteral(";;"));
}

void CommonDialog::ShowOpen()
{
    escolhido(DialogosComuns::abrirArquivo(m_dono, DialogTitle, filtroDoQt(),
                                           m_ultimo.isEmpty() ? QString() : QFileInfo(m_ultimo).path()));
}

void CommonDialog::ShowSave()
{
    escolhido(DialogosComuns::salvarArquivo(m_dono, DialogTitle, filtroDoQt(), m_ultimo, false));
}

void CommonDialog::escolhido(const QString& arquivo)
{
    FileName = arquivo;
    if (!arquivo.isEmpty())
        m_ultimo = arquivo;
}
