/*
 * Small helpers for screens that edit persons: the document mask and captions for a person type, a
 * Tab keystroke sent on to the focused control, and a modal search that yields the code chosen.
 */
#include "PersonScreen.h"

#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "EditingErrors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace PersonScreen {

const TipoDePessoa& tipoDePessoa(int codigo)
{
    static constexpr TipoDePessoa Fisica{"###.###.###-##", "CPF", "R.G", "Data Nascimento", "Filiação"};
    static constexpr TipoDePessoa Juridica{"##.###.###/####-##", "CNPJ", "Insc.Est", "Data Fundação", "Contato"};
    static constexpr TipoDePessoa Indefinida{"", "CPF/CNPJ", "Insc.Est/R.G", "Data Fund/Nascim.",
                                             "Filiação/Contato"};
    // Any code other than 1 and 2 gets the neutral captions and an empty mask.
    return codigo == 1 ? Fisica : codigo == 2 ? Juridica : Indefinida;
}

void enviarTab(QWidget& campo)
{
    QWidget* foco = QApplication::focusWidget();
    // Posted, not sent, so the Tab is handled once control is back in the event loop, which then
    // deletes the event.
    QCoreApplication::postEvent(foco ? foco : &campo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

QString codigoDaBusca(const QString& tabela, const QString& condicao)
{
    BuilderBusca& busca = BuilderBusca::instancia();
    BuscaGenerica* janela = busca.FactoryBusca(tabela, condicao);
    if (!janela)
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido);
    janela->MostrarModal();
    // Without a first entry in Retorno, value(0) gives an empty string instead of failing.
    return busca.FactoryBusca(tabela, condicao)->Retorno().value(0);
}

}  // namespace PersonScreen
