#pragma once

#include <cstdint>
#include <optional>

class BOSistema;
namespace db {
class Recordset;
}

// Keeps the station database's schema in line with the programs: while the
// version stored in Parametro.No_VersaoBD is below the library's revision,
// runs the step registered for it and writes the next number, each stored
// version in a transaction of its own, then creates the catalogue's indexes
// the database lacks. A newer database is only reported (when asked). One
// instance serves one run.
class BPAtualizarBancoDeDados {
public:
    static constexpr int32_t Revisao = 501;

    BOSistema* ObBOSistema() const { return m_sistema; }
    void setObBOSistema(BOSistema* sistema) { m_sistema = sistema; }

    // Failures are raised with the call chain in their source.
    void Atualizar(bool Ic_AvisarSeExistirNovaVersao);

private:
    // The stored version of the record set's current row; none when NULL.
    static std::optional<int32_t> versaoGravada(db::Recordset& versao);
    void lerVersao(db::Recordset& versao);
    void atualizarUmaVersao(db::Recordset& versao, int32_t atual);
    void executarPasso(int32_t atual);
    void criarIndicesAusentes();

    BOSistema* m_sistema = nullptr;
};
