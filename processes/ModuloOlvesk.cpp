#include "ModuloOlvesk.h"

#include "BOModuloLog.h"
#include "CaixaMensagem.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Relogio.h"
#include "TituloDoPrograma.h"

bool ModuloOlvesk::GravaLogEMostraErro(int32_t Numero, const QString& Descricao, const QString& Source,
                                       const QString& /*Funcao*/, bool Fl_MostrarMensagem,
                                       const QString& Nm_ArquivoLog, bool /*Ic_FecharMensagemAposDeterminadoTempo*/)
{
    if (Fl_MostrarMensagem)
        semPropagarFalha([&] { CaixaMensagem::atual().mostrar(Descricao, TituloDoPrograma::atual(), vbOKOnly, vbCritical); });
    const QString dia = FormatoBR::data(Relogio::atual().agora(), QStringLiteral("yyyy-mm-dd"));
    BOModulo::acrescentarRegistroDeErro(QStringLiteral("\\LogErros\\") + dia + Nm_ArquivoLog, NomeBiblioteca, Numero,
                                        Descricao, Source);
    return true;
}

bool ModuloOlvesk::registrarFalhaDoMembro(const char* classe, const char* membro)
{
    const Erro e = Erro::atual();
    GravaLogEMostraErro(e.numero(), e.descricao(),
                        e.fonte() + QStringLiteral(", %1.%2").arg(QLatin1String(classe), QLatin1String(membro)),
                        QLatin1String(membro), true, NomeBiblioteca + QStringLiteral(".log"), false);
    return false;
}
