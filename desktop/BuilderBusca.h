#pragma once

#include <QString>
#include <map>
#include <memory>

class BOSistema;
class BuscaGenerica;
class GravadorDeLogDeErros;

// The program's one builder of generic searches. It keeps one window per
// entity key and gives the same window back while it is loaded, at least
// 500 twips wide and opened with the same condition, so an opener that shows
// it modally can ask again and read Retorno of the row chosen; otherwise it
// builds a new one.
class BuilderBusca {
public:
    static BuilderBusca& instancia();

    // The system object every search built from now on reads through.
    BOSistema* ObBOSistema() const { return m_sistema; }
    void setObBOSistema(BOSistema* ObBOSistema) { m_sistema = ObBOSistema; }
    // The program's error log writer, which the searches report through.
    void setObGravador(GravadorDeLogDeErros* gravador) { m_gravador = gravador; }

    // The search of the key with the opener's condition added to its WHERE
    // (SQL, as the opener wrote it); nullptr for a key with no search, or
    // before the program handed in its system object and writer.
    BuscaGenerica* FactoryBusca(const QString& Nm_Tabela, const QString& Ds_ComplementoClausulaWhere);

    // Releases every window, as the main window does when it closes.
    void liberar();

private:
    BOSistema* m_sistema = nullptr;
    GravadorDeLogDeErros* m_gravador = nullptr;
    std::map<QString, std::unique_ptr<BuscaGenerica>> m_buscas;
};
