#include "EscritaNoLivro.h"

#include "EventosDeRegistro.h"
#include "UnidadeDoLivro.h"

#include <QSignalBlocker>

void EscritaNoLivro::gravar(EventosDeRegistro& objeto, VOSistema& sistema, const QString& rotulo,
                            DialetoSql::Livro livro, int32_t dono, Evento evento,
                            const std::function<void()>& escrita)
{
    UnidadeDoLivro unidade(sistema, rotulo, livro, dono);
    {
        const QSignalBlocker retido(objeto);
        escrita();
    }
    unidade.gravar();
    emit(objeto.*evento)();
}
