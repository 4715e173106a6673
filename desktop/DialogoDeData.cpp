/*
 * Arranges the controls a derived dialog has built and stands between its confirm button and
 * confirmar(). A click first asks each picker in turn whether its date is accepted, and the
 * derived class is called only when none refuses; cancelling skips that check. Enter is turned
 * into a move of focus unless a button has it.
 */
#include "DialogoDeData.h"

#include "CaixaMensagem.h"
#include "DTPicker.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

DialogoDeData::DialogoDeData(const char* nome, const QString& caption, QWidget* pai)
    : Formulario(pai)
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(caption);
    // CustomizeWindowHint drops the default decorations, so the title must be asked for again and
    // the close button stays out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setKeyPreview(true);
}

void DialogoDeData::dispor(const char* botaoConfirmar, const char* botaoCancelar)
{
    auto* grade = new QGridLayout(this);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    int linha = 0;
    for (QWidget* w : Controles()) {
        // A label stays on the current row and only a field moves on to the next, so the control
        // table must list each label before its field.
        if (qobject_cast<QPushButton*>(w))
            botoes->addWidget(w);
        else if (qobject_cast<QLabel*>(w))
            grade->addWidget(w, linha, 0);
        else
            grade->addWidget(w, linha++, 1);
    }
    grade->addLayout(botoes, linha, 0, 1, 2);
    connect(controle<QPushButton>(botaoConfirmar), &QPushButton::clicked, this, [this] {
        if (datasAceitas())
            confirmar();
    });
    connect(controle<QPushButton>(botaoCancelar), &QPushButton::clicked, this, [this] { cancelar(); });
}

// The first picker whose text is no real date refuses the confirmation,
// before any check of the dialog's own.
bool DialogoDeData::datasAceitas() const
{
    const std::vector<QWidget*>& campos = Controles();
    // all_of stops at the first refusal, so the user gets one warning at a time.
    return std::all_of(campos.begin(), campos.end(), [](QWidget* w) {
        auto* data = qobject_cast<DTPicker*>(w);
        return !data || data->dataAceita();
    });
}

DTPicker* DialogoDeData::picker(const char* nome) const
{
    return controle<DTPicker>(nome);
}

void DialogoDeData::avisar(const QString& texto)
{
    CaixaMensagem::atual().mostrar(texto, QStringLiteral("Erro na data"), vbOKOnly, vbExclamation);
}

void DialogoDeData::Form_KeyPress(int& KeyAscii)
{
    const bool naBotoeira = qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr;
    if (KeyAscii == 13 && !naBotoeira) {
        // Zeroed through the reference, so the caller sees the key as used up.
        KeyAscii = 0;
        focusNextChild();
    }
}
