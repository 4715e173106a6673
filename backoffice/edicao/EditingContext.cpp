/*
 * Keeps the editing framework's shared pointers and colours in one function-local static, which
 * the accessors read and write. Getters that return a reference first pass a null check that
 * throws, while edicao() hands back the bare pointer for its caller to test. The pointers are
 * stored as given, so each object must stay alive until it is replaced or limpar() runs.
 */
#include "EditingContext.h"

#include "EditingErrors.h"
#include "GravadorDeLogDeErros.h"

namespace {

struct Contexto {
    BOSistema* sistema = nullptr;
    BOUsuario* usuario = nullptr;
    GravadorDeLogDeErros* gravador = nullptr;
    MainWindowEditing* edicao = nullptr;
    QColor corRealceFoco = QColor(0xC0, 0xC0, 0xFF);
    QColor corFundo = QColor(0xFF, 0xFF, 0xFF);
};

Contexto& contexto()
{
    static Contexto c;
    return c;
}

template <class T>
T& definido(T* objeto, const char* nome)
{
    // The name travels as the error's source, which tells the reader which object was not set.
    if (!objeto)
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido, QLatin1String(nome));
    return *objeto;
}

}  // namespace

BOSistema& EditingContext::ObBOSistema() { return definido(contexto().sistema, "ObBOSistema"); }
void EditingContext::setObBOSistema(BOSistema* sistema) { contexto().sistema = sistema; }
bool EditingContext::temSistema() { return contexto().sistema != nullptr; }
BOUsuario& EditingContext::ObBOUsuario() { return definido(contexto().usuario, "ObBOUsuario"); }
void EditingContext::setObBOUsuario(BOUsuario* usuario) { contexto().usuario = usuario; }
GravadorDeLogDeErros& EditingContext::gravador() { return definido(contexto().gravador, "GravaLogEMostraErro"); }
void EditingContext::setGravador(GravadorDeLogDeErros* gravador) { contexto().gravador = gravador; }
QColor EditingContext::CorRealceFoco() { return contexto().corRealceFoco; }
void EditingContext::setCorRealceFoco(const QColor& cor) { contexto().corRealceFoco = cor; }
QColor EditingContext::CorFundo() { return contexto().corFundo; }
void EditingContext::setCorFundo(const QColor& cor) { contexto().corFundo = cor; }
MainWindowEditing* EditingContext::edicao() { return contexto().edicao; }
void EditingContext::setEdicao(MainWindowEditing* edicao) { contexto().edicao = edicao; }

void EditingContext::registrar(int32_t numero, const QString& descricao, const QString& fonte,
                               const QString& procedimento, bool mostrar)
{
    // With no writer set this line itself raises 91, so the original error is not logged.
    GravadorDeLogDeErros& g = gravador();
    g.GravaLogEMostraErro(numero, descricao, fonte, procedimento, mostrar, g.NomeArquivoLog(), false, true);
}

// Assigning a fresh struct drops the pointers without deleting what they point to.
void EditingContext::limpar() { contexto() = Contexto{}; }
