'use strict'
// Times the npm evaluator phe on the same seven-card hands as the C++
// benchmark, inside this process: the hands are read into one flat array
// first, warm-up rounds let the JIT compile the loop, then timed rounds run
// over all hands, on the wall clock and on this process's CPU time. phe runs
// through its fastest entry, its seven-card evaluator called with the seven
// codes (its evaluateCardCodes spreads an array into that call).
//
//   node bench.js <hands> <rounds>
//
// <hands> holds seven bytes per hand, card codes rank * 4 + suit (the ranks
// 0 to 12 from deuce to ace). It prints:
//   <name> cpu-evaluations-per-second <n> wall-evaluations-per-second <n> checksum <n>
const fs = require('fs')
const evaluate7 = require('phe/lib/evaluator7')

const [input, roundsText] = process.argv.slice(2)
const hands = new Uint8Array(fs.readFileSync(input))
const count = Math.floor(hands.length / 7)
const rounds = Number(roundsText) || 5

function phePass () {
  let sink = 0
  for (let i = 0; i < count * 7; i += 7) {
    sink += evaluate7(hands[i], hands[i + 1], hands[i + 2], hands[i + 3], hands[i + 4], hands[i + 5], hands[i + 6])
  }
  return sink
}

function time (name, pass) {
  let sink = 0
  for (let round = 0; round < 2; round++) sink += pass()
  const cpuStart = process.cpuUsage()
  const wallStart = process.hrtime.bigint()
  for (let round = 0; round < rounds; round++) sink += pass()
  const wall = Number(process.hrtime.bigint() - wallStart) / 1e9
  const cpuUsed = process.cpuUsage(cpuStart)
  const cpu = (cpuUsed.user + cpuUsed.system) / 1e6
  const evaluations = count * rounds
  console.log(`${name} cpu-evaluations-per-second ${evaluations / cpu} ` +
    `wall-evaluations-per-second ${evaluations / wall} checksum ${sink}`)
}

time('phe', phePass)
