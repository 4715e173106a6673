/*
 * Fills a code box from a modal search when "?" is typed in it. buscarCodigoNoCampo checks key and
 * focus, then runs the caller's own picker or escolhaNaBusca, whose window comes from the shared
 * BuilderBusca. The first value of the chosen row goes into the box, and the Seguir mode decides
 * where the focus goes from there. The key is consumed before the search starts, and the work
 * after that runs inside HandlerFailure::guardar.
 */
#include "EscolhaNaBuscaDaTela.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EditingScreen.h"
#include "Formulario.h"
#include "HandlerFailure.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

QStringList escolhaNaBusca(const QString& tabela, const QString& condicao)
{
    BuilderBusca& busca = BuilderBusca::instancia();
    BuscaGenerica* janela = busca.FactoryBusca(tabela, condicao);
    if (!janela)
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido);
    janela->MostrarModal();
    // Asks the factory again instead of reading janela, so both calls must pass the same table and
    // condition.
    return busca.FactoryBusca(tabela, condicao)->Retorno();
}

QStringList escolhaNaBuscaDaTela(QWidget& tela, const QString& tabela, const QString& condicao)
{
    const QStringList escolhido = escolhaNaBusca(tabela, condicao);
    tela.activateWindow();
    return escolhido;
}

QString condicaoDaEmpresa(const QString& tabela)
{
    // For table Produto and company code 7 this gives "Produto.Cd_PessoaUsuaria = 7".
    return tabela + QStringLiteral(".Cd_PessoaUsuaria = ")
           + QString::number(EditingContext::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria());
}

namespace {

using enum cihGerenciamentoFormulario::Andamento;

void tabPara(QWidget& campo)
{
    // Qt owns and deletes a posted event, so it must come from new; it is delivered once the event
    // loop runs again, not here.
    QCoreApplication::postEvent(&campo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

// The screen's steps may have moved the focus: the Tab goes where it is now.
void tabNoFoco(TextBox& campo)
{
    QWidget* foco = QApplication::focusWidget();
    tabPara(foco ? *foco : campo);
}

void seguirPeloAndamento(Formulario& tela, TextBox& campo)
{
    const auto* edicao = qobject_cast<EditingScreen*>(&tela);
    const cihGerenciamentoFormulario* estado = edicao ? edicao->ObcihGerenciamentoFormulario() : nullptr;
    // Without a state object the 0 matches neither branch, and the focus stays where it is.
    const int32_t andamento = estado ? estado->No_Andamento() : 0;
    if (andamento == Alteracao)
        tabNoFoco(campo);
    else if (andamento == Consulta)
        campo.setFocus();
}

}  // namespace

bool buscarCodigoNoCampo(int& KeyAscii, Formulario& tela, TextBox& campo, const BuscaDoCodigo& busca)
{
    if (KeyAscii != '?' || ScreenControls::controleDe(tela, tela.focusWidget()) != &campo)
        return false;
    // Cleared ahead of the guarded work, so a failed search still swallows the "?".
    KeyAscii = 0;
    const QByteArray nome = tela.objectName().toLatin1();
    const QByteArray rotina = campo.objectName().toLatin1() + "_KeyPress";
    HandlerFailure::guardar(
        nome.constData(), rotina.constData(),
        [&] {
            campo.setText(QString());
            const QStringList escolhido =
                busca.escolher
                    ? busca.escolher()
                    : escolhaNaBusca(busca.tabela, busca.daEmpresa ? condicaoDaEmpresa(busca.tabela) : busca.condicao);
            // The keyboard comes back to the screen the search was asked from.
            tela.activateWindow();
            campo.setFocus();
            // value(0) gives an empty string for an empty list, so closing without a choice leaves
            // the box blank and skips depois and the focus step.
            campo.setText(escolhido.value(0));
            if (campo.Text().isEmpty())
                return;
            if (busca.seguir == BuscaDoCodigo::TabNoCampo)
                tabPara(campo);
            if (busca.depois)
                busca.depois(escolhido);
            if (busca.seguir == BuscaDoCodigo::TabNoFoco)
                tabNoFoco(campo);
            else if (busca.seguir == BuscaDoCodigo::PeloAndamento)
                seguirPeloAndamento(tela, campo);
        },
        {false, true});
    return true;
}
