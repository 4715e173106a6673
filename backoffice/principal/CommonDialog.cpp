/*
 * Converts a pipe-separated filter list to Qt's form and runs the open and save dialogs; what they
 * return replaces FileName, which also sets where the next one starts.
 */
#include "CommonDialog.h"

#include "DialogosComuns.h"

#include <QFileInfo>
#include <QStringList>

QString CommonDialog::filtroDoQt() const
{
    const QStringList partes = Filter.split(QLatin1Char('|'));
    QStringList pares;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString descricao = partes[i];
        const QString padroes = QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!descricao.contains(QLatin1Char('(')))
            descricao += QStringLiteral(" (") + padroes + QLatin1Char(')');
        pares << descricao;
    }
    // FilterIndex counts from 1: with 2, escolhido is 1 and the second pair moves to the front,
    // where Qt starts.
    const int escolhido = FilterIndex - 1;
    if (escolhido > 0 && escolhido < pares.size())
        pares.move(escolhido, 0);
    return pares.join(QStringLiteral(";;"));
}

void CommonDialog::ShowOpen()
{
    FileName = DialogosComuns::abrirArquivo(m_dono, DialogTitle, filtroDoQt(), QFileInfo(FileName).path());
}

void CommonDialog::ShowSave()
{
    FileName = DialogosComuns::salvarArquivo(m_dono, DialogTitle, filtroDoQt(), FileName, false);
}
