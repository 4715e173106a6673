#!/usr/bin/env bash
# Prints the include graph between the folders of the production code (tests,
# test kits and benches left out as sources, kept as targets) as
# "from -> to (includes)", then checks the rooms: nothing from
# backoffice/edicao/ to another back-office folder, nothing from
# backoffice/cadastro/ or backoffice/exportacao/ to backoffice/principal/, and
# no production folder including a test kit. Exits non-zero on a broken rule.
# An include without a path is the header of that name in the including
# folder, else in the same program (first folder of the path), else the only
# one of that name.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files '*.h' '*.cpp' | awk '
function pasta(caminho) { if (caminho !~ /\//) return "."; sub(/\/[^\/]*$/, "", caminho); return caminho }
function raiz(caminho) { sub(/\/.*$/, "", caminho); return caminho }
function base(caminho) { sub(/^.*\//, "", caminho); return caminho }
function deTeste(caminho) { return caminho ~ /(^|\/)(tests|testsupport)(\/|$)/ || caminho ~ /^bench\// }
function kitDeTeste(p) { return p ~ /(^|\/)testsupport(\/|$)/ }
function normalizado(caminho,   partes, n, i, saida, k) {
  n = split(caminho, partes, "/"); k = 0
  for (i = 1; i <= n; i++) {
    if (partes[i] == "." || partes[i] == "") continue
    if (partes[i] == ".." && k > 0) { k--; continue }
    pilha[++k] = partes[i]
  }
  saida = pilha[1]
  for (i = 2; i <= k; i++) saida = saida "/" pilha[i]
  return saida
}
function resolvido(origem, nome,   alvo, lista, n, i, daRaiz, achado) {
  if (nome ~ /\//) {
    alvo = normalizado(pasta(origem) "/" nome)
    if (alvo in existe) return alvo
    return normalizado(nome) in existe ? normalizado(nome) : ""
  }
  if (!(nome in cabecalhos)) return ""
  n = split(cabecalhos[nome], lista, " ")
  for (i = 1; i <= n; i++) if (pasta(lista[i]) == pasta(origem)) return lista[i]
  daRaiz = 0
  for (i = 1; i <= n; i++) if (raiz(lista[i]) == raiz(origem)) { daRaiz++; achado = lista[i] }
  if (daRaiz == 1) return achado
  return n == 1 ? lista[1] : ""
}
{ arquivos[NR] = $0; existe[$0] = 1
  if ($0 ~ /\.h$/) { b = base($0); cabecalhos[b] = (b in cabecalhos ? cabecalhos[b] " " : "") $0 } }
END {
  for (a = 1; a <= NR; a++) {
    origem = arquivos[a]
    if (deTeste(origem)) continue
    while ((getline linha < origem) > 0) {
      if (linha !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
      nome = linha; sub(/^[^"]*"/, "", nome); sub(/".*$/, "", nome)
      alvo = resolvido(origem, nome)
      if (alvo == "" || pasta(alvo) == pasta(origem)) continue
      arestas[pasta(origem) " -> " pasta(alvo)]++
    }
    close(origem)
  }
  falhas = 0
  for (aresta in arestas) {
    printf "%s (%d)\n", aresta, arestas[aresta] | "sort"
    split(aresta, lados, " -> "); de = lados[1]; para = lados[2]
    regra = ""
    if (de == "backoffice/edicao" && para ~ /^backoffice\// && para !~ /^backoffice\/edicao(\/|$)/)
      regra = "the form framework reaches into a back-office folder"
    else if ((de == "backoffice/cadastro" || de == "backoffice/exportacao") && para == "backoffice/principal")
      regra = "a folder below the main window includes it"
    else if (kitDeTeste(para))
      regra = "production code includes a test kit"
    if (regra != "") { quebras[++falhas] = "BROKEN: " aresta ": " regra }
  }
  close("sort")
  for (i = 1; i <= falhas; i++) print quebras[i] | "sort"
  close("sort")
  if (falhas == 0) print "OK: every rule holds"
  exit falhas > 0
}'
